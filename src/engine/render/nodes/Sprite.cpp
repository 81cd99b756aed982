/*
 * Keeps the picture as it was set apart from the one that is shown, which is worked out again
 * whenever the picture or the mask changes. Pictures by name, from the web and from bytes all
 * arrive through setFrame, which leads to refresh. Because refresh starts from the untouched
 * source, a new mask never cuts what an earlier one has already cut. The fit is applied only in
 * drawing, except that a natural one also sets the node's size.
 */
#include "engine/render/nodes/Sprite.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/picture/WebPicture.h"

namespace vorla {
namespace {

/// The largest rectangle with the proportions of `shape`, in the middle of `room`.
Rect largestInside(const Rect& room, Size shape) {
  // The smaller ratio keeps both sides within the room: 100 by 50 in 200 by 200 is scaled by 2,
  // not 4, to 200 by 100.
  const float scale = std::min(room.size.width / shape.width, room.size.height / shape.height);
  const Size size{shape.width * scale, shape.height * scale};
  return {room.center() - size.center(), size};
}

Frame croppedTo(const Frame& frame, Size shape) {
  return {frame.picture, largestInside(frame.area, shape), frame.density};
}

}  // namespace

Sprite::Sprite(std::string_view picture) {
  setAnchor(ANCHOR_CENTER);
  setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
  // Comes before the early return, so that asking for the picture already showing still stops a
  // download that would replace it.
  _download.cancel();
  if (picture == _pictureName && _source) return;
  setFrame(G_Pictures->frame(picture), picture);
}

void Sprite::setWebPicture(const std::string& address, std::function<void()> onShown) {
  _download.cancel();
  _download = keep(fetchWebPicture(address, room(), [this, address, onShown](Frame frame) {
    // Until this runs, picture() gives the earlier name.
    setFrame(std::move(frame), address);
    if (onShown) onShown();
  }));
}

void Sprite::setEncodedPicture(std::string bytes, std::string_view name) {
  _download.cancel();
  if (auto frame = frameOf(std::move(bytes), room())) setFrame(*std::move(frame), name);
}

std::optional<Size> Sprite::room() const {
  return _fit == Fit::Natural ? std::nullopt : std::optional(size());
}

void Sprite::setFrame(Frame frame, std::string_view name) {
  _pictureName = name;
  _source = std::move(frame);
  refresh();
}

void Sprite::fitTo(Size size, Fit fit) {
  // Any fit but Natural lets the size last, since refresh sets it again for a natural one.
  setFit(fit);
  setSize(size);
}

void Sprite::setFit(Fit fit) {
  change(_fit, fit);
}

void Sprite::setBlend(Blend blend) {
  change(_blend, blend);
}

void Sprite::setMask(std::string_view mask) {
  _mask = G_Pictures->frame(mask);
  refresh();
}

void Sprite::refresh() {
  _shown = _source;
  if (_source && _mask) {
    // The source is first cropped to the mask's proportions, so that the two agree in shape when
    // combined.
    _shown = Frame::whole(Picture::masked(croppedTo(_source, _mask.size()), _mask));
  }
  if (_fit == Fit::Natural) setSize(_shown.size());
  markDirty();
}

void Sprite::draw(Canvas& canvas, const Paint& paint) {
  if (!_shown) return;
  const Rect box{{}, size()};
  const Rect window = canvas.visibleRect();
  switch (_fit) {
    case Fit::Natural:
    case Fit::Stretch: return canvas.draw(_shown, box, paint, _blend);
    case Fit::Contain: return canvas.draw(_shown, largestInside(box, _shown.size()), paint, _blend);
    case Fit::Cover: return canvas.draw(croppedTo(_shown, box.size), box, paint, _blend);
    case Fit::Backdrop:
      // A default transform replaces the node's, while its colour and opacity still apply.
      return canvas.draw(croppedTo(_shown, window.size), window, {{}, paint.color, paint.opacity},
                         _blend);
  }
}

}  // namespace vorla
