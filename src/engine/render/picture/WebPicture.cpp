/*
 * Turns encoded picture bytes into frames and fetches them from the web by way of a store on disk.
 * Bytes are judged by their header first, and the picture gets its final size at once, while its
 * pixels come from a source that keeps the bytes and decodes them when called. A fetch tries the
 * store, then the network; a download has to pass one full decode before it is stored and handed
 * over.
 */
#include "engine/render/picture/WebPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Display.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/WebPictureStore.h"

namespace vorla {
namespace {

constexpr std::int64_t MOST_BYTES = 4 << 20;
constexpr float MOST_PIXELS = 2560 * 1600;
constexpr float LONGEST_SIDE = 4096;

/// Judged by the header, before a small file can unpack into a huge picture.
std::optional<Size> acceptableSize(std::string_view bytes) {
  const auto size = Bitmap::measure(bytes);
  if (!size || size->width * size->height > MOST_PIXELS) return {};
  if (std::max(size->width, size->height) > LONGEST_SIDE) return {};
  return size;
}

/// No larger than it takes to cover `room`, if there is one.
Size sizeToKeep(Size whole, std::optional<Size> room) {
  if (!room || Rect{{}, *room}.empty()) return whole;
  // The larger ratio wins so that both sides are covered: 800 x 400 for a room of 100 x 100 gives
  // 0.25, and so 200 x 100.
  const float scale = std::max(room->width / whole.width, room->height / whole.height);
  if (scale >= 1) return whole;
  return {std::ceil(whole.width * scale), std::ceil(whole.height * scale)};
}

std::optional<Bitmap> decodeAt(std::string_view bytes, Size size) {
  std::optional<Bitmap> bitmap = Bitmap::decode(bytes);
  if (!bitmap || bitmap->size() == size) return bitmap;
  return bitmap->resampled({{}, bitmap->size()}, size);
}

}  // namespace

std::optional<Frame> frameOf(std::string bytes, std::optional<Size> room) {
  const auto whole = acceptableSize(bytes);
  if (!whole) return {};
  const Size kept = sizeToKeep(*whole, room);
  // The picture is told `kept` before it has pixels, so the source has to yield a bitmap of just
  // that size.
  auto source = [bytes = std::move(bytes), kept] { return decodeAt(bytes, kept); };
  auto picture = std::make_shared<Picture>(kept, std::move(source));
  if (G_Display->hasWindow()) picture->prefetch();
  return Frame::whole(std::move(picture));
}

Subscription fetchWebPicture(const std::string& address, std::optional<Size> room,
                             std::function<void(Frame)> receiver) {
  if (address.empty()) return {};
  if (auto stored = frameOf(loadWebPicture(address).value_or(""), room)) {
    receiver(*std::move(stored));
    return {};
  }
  const auto receive = [address, room, receiver](const HttpResponse& response) {
    auto frame = response.ok() ? frameOf(response.body, room) : std::nullopt;
    // `frameOf` has judged the header only, so a body damaged further on shows itself here, before
    // it can be stored.
    if (!frame || !Bitmap::decode(response.body)) {
      logInfo("a web picture was not usable (status {}) {}", response.status, response.error);
      return;
    }
    // The download is stored whole, not reduced, so that a later call may ask for a larger room.
    storeWebPicture(address, response.body);
    receiver(*std::move(frame));
  };
  return G_Http->get(address, receive, {.maxBytes = MOST_BYTES});
}

}  // namespace vorla
