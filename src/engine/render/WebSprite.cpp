#include "engine/render/WebSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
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

WebSprite::WebSprite(std::string address, std::optional<Size> size, std::string_view placeholder)
    : Sprite(placeholder), _address(std::move(address)), _room(size) {
  if (size) fitTo(*size, Fit::Contain);
}

void WebSprite::OnCreate() {
  if (_address.empty() || show(loadWebPicture(_address).value_or(""))) return;
  keep(G_Http->get(_address, [this](const HttpResponse& response) { receive(response); },
                   {.maxBytes = MOST_BYTES}));
}

void WebSprite::receive(const HttpResponse& response) {
  if (!response.ok() || !acceptableSize(response.body) || !Bitmap::decode(response.body)) {
    logInfo("a web picture was not usable (status {}) {}", response.status, response.error);
    return;
  }
  storeWebPicture(_address, response.body);
  show(response.body);
}

bool WebSprite::show(std::string bytes) {
  const auto whole = acceptableSize(bytes);
  if (!whole) return false;
  const Size kept = sizeToKeep(*whole, _room);
  auto source = [bytes = std::move(bytes), kept] { return decodeAt(bytes, kept); };
  setFrame(Frame::whole(std::make_shared<Picture>(kept, std::move(source))), _address);
  _loaded = true;
  return true;
}

}  // namespace vorla
