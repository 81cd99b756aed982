#include "engine/render/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/device/Texture.h"
#include "engine/render/text/TextPainter.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr float SCALE_TOLERANCE = 0.001F;

/// A text too large for these is rasterised more coarsely than it shows.
constexpr float LONGEST_TEXTURE_SIDE = 8000;
constexpr float MOST_TEXTURE_PIXELS = 4e6;

/// More than any screen can show at a readable size: the rest of a longer text is left out before
/// it is laid out, whoever sent it.
constexpr std::size_t MOST_LETTERS = 4000;
constexpr std::string_view LEFT_OUT = "…";

std::string cut(std::string_view text) {
  const std::string_view shown = leadingCharacters(text, MOST_LETTERS);
  return shown.size() == text.size() ? std::string(text) : std::string(shown) += LEFT_OUT;
}

bool isSameScale(float first, float second) {
  return std::abs(first - second) <= SCALE_TOLERANCE * second;
}

float scaleOf(const Transform& transform) {
  return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

/// As the display passes opacity down: a parent's reaches its children only where it cascades.
int drawnOpacity(const Node& node) {
  const Node* parent = node.parent();
  const int inherited = parent && parent->cascades() ? drawnOpacity(*parent) : OPAQUE;
  return inherited * node.opacity() / OPAQUE;
}

float finestScaleFor(Size text) {
  return std::min(LONGEST_TEXTURE_SIDE / std::max(text.width, text.height),
                  std::sqrt(MOST_TEXTURE_PIXELS / (text.width * text.height)));
}

}  // namespace

Label::Label(std::string_view text, TextStyle style) : _text(cut(text)), _style(std::move(style)) {
  setAnchor(ANCHOR_CENTER);
  layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
  std::string shown = cut(text);
  if (shown == _text) return;
  _text = std::move(shown);
  layOut();
}

void Label::setStyle(TextStyle style) {
  if (style == _style) return;
  _style = std::move(style);
  layOut();
}

void Label::setFontSize(float size) {
  TextStyle style = _style;
  style.size = size;
  setStyle(std::move(style));
}

void Label::setTextColor(Color color) {
  TextStyle style = _style;
  style.color = color;
  style.gradient.clear();
  setStyle(std::move(style));
}

void Label::setBox(Size box) {
  if (std::exchange(_box, box) != box) layOut();
}

void Label::setMaxWidth(float width) {
  if (std::exchange(_maxWidth, width) != width) layOut();
}

void Label::layOut() {
  _layout = layOutText(_text, _style, {_box.width > 0 ? _box.width : _maxWidth, _box.height});
  _texture.reset();
  _ahead.reset();
  paintAheadOnceLaidOut();
  setSize({_box.width > 0 ? _box.width : _layout.size.width,
           _box.height > 0 ? _box.height : _layout.size.height});
  markDirty();
}

std::optional<float> Label::scaleAhead() const {
  return _ahead ? std::optional(_ahead->scale()) : std::nullopt;
}

void Label::paintAhead() {
  const float drawnAt = _lastScale > 0 ? _lastScale : G_Director->pixelsPerUnit();
  _ahead = std::make_unique<TextPaintedAhead>(_layout, _style,
                                              std::min(drawnAt, finestScaleFor(_layout.size)));
}

/// Once the frame's changes are made, so that a text set several times is painted once.
void Label::paintAheadOnceLaidOut() {
  if (_paintingDue || !G_Display || !G_Display->hasWindow()) return;
  _paintingDue = true;
  G_Director->atEndOfStep([label = Handle<Label>(*this)] {
    if (!label) return;
    label->_paintingDue = false;
    if (label->_texture || !label->showsInTheScene()) return;
    label->paintAhead();
    const bool clear = label->isClearInTheScene();
    G_Director->atEndOfStep([label, clear] {
      if (!label) return;
      // One that fades in from the next step on is drawn first in this frame, with what was
      // painted for it if its scale is still the same.
      if (clear && !label->_texture && label->showsInTheScene() && !label->isClearInTheScene()) {
        label->paintAheadAsItComesIntoSight();
        return;
      }
      label->_ahead.reset();
      if (!label->_texture && label->isClearInTheScene()) label->paintAheadOnceSeen();
    });
  });
}

/// Whether it would show but for an opacity of 0, its own or one that it inherits, as while a
/// text waits to fade in.
bool Label::isClearInTheScene() const {
  if (!isRunning()) return false;
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isDrawn()) return false;
  }
  return drawnOpacity(*this) == 0;
}

/// A label that waits unseen, as one that fades in, is painted on the other threads at the end of
/// the step after which it first shows, at the scale at which it then does: its first scale may
/// be any that an animation gives.
void Label::paintAheadOnceSeen() {
  if (std::exchange(_awaitingSight, true)) return;
  G_Director->atEndOfStep([label = Handle<Label>(*this)] {
    if (!label) return;
    label->_awaitingSight = false;
    if (label->_texture || label->_ahead) return;
    if (label->isClearInTheScene()) {
      label->paintAheadOnceSeen();
      return;
    }
    if (label->showsInTheScene()) label->paintAheadAsItComesIntoSight();
  });
}

/// At the scale of its first draw, which follows this step.
void Label::paintAheadAsItComesIntoSight() {
  const float window = G_Director->pixelsPerUnit();
  const float scale = unsettledScale(scaleOf(worldTransform()) * window, window);
  if (!_ahead || !isSameScale(_ahead->scale(), scale)) {
    _ahead = std::make_unique<TextPaintedAhead>(_layout, _style, scale);
  }
  G_Director->atEndOfStep([label = Handle<Label>(*this)] {
    if (label) label->_ahead.reset();
  });
}

float Label::unsettledScale(float scale, float windowScale) const {
  const float finest = finestScaleFor(_layout.size);
  return std::max(std::min(scale, finest), std::min(windowScale, finest));
}

bool Label::showsInTheScene() const {
  if (_layout.size.width <= 0 || _layout.size.height <= 0) return false;
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return isRunning();
}

Vec2 Label::textCorner() const {
  const float left = alignedOffset(_style.align, size().width - _layout.size.width);
  const float down = alignedOffset(_style.verticalAlign, size().height - _layout.size.height);
  return {left, size().height - down};
}

void Label::draw(Canvas& canvas, const Paint& paint) {
  const Vec2 corner = textCorner();
  const Rect letters{corner - Vec2{0, _layout.size.height}, _layout.size};
  if (letters.empty() || !canvas.isInView(letters, paint)) return;
  const float scale = canvas.pixelScale(paint);
  keepSharp(canvas, scale);
  _lastWorldScale = scaleOf(paint.transform);

  const float unit = 1 / _textureScale;
  const float margin = static_cast<float>(textMargin(_layout, _style, _textureScale)) * unit;
  const Size extent{_texture->size().width * unit, _texture->size().height * unit};
  const Rect target{corner + Vec2{-margin, margin - extent.height}, extent};
  const bool pixelForPixel = isSameScale(scale, _textureScale);
  canvas.draw(*_texture, target, pixelForPixel ? canvas.snapped(paint, target.origin) : paint);
}

/// While the scale moves, the texture is merely stretched. It is made anew once the scale has
/// held for two frames, the second of which the label asks for itself.
void Label::keepSharp(Canvas& canvas, float scale) {
  const bool settled = isSameScale(std::exchange(_lastScale, scale), scale);
  const float finest = finestScaleFor(_layout.size);
  const float wanted = std::min(scale, finest);
  if (!_texture || (settled && !isSameScale(wanted, _textureScale))) {
    _textureScale = settled ? wanted : unsettledScale(scale, canvas.pixelScale({}));
    _texture.reset();
    if (_ahead && isSameScale(_ahead->scale(), _textureScale)) {
      const TextPaintedAhead::Painted painted = _ahead->take();
      _texture = canvas.makeTexture(painted.pixels, painted.coverage);
    } else {
      _texture = canvas.makeTexture(paintText(_layout, _style, _textureScale));
    }
    _ahead.reset();
  }
  if (!isSameScale(wanted, _textureScale)) {
    markDirty();
    sharpenAheadOnceSettled();
  }
}

/// The frame in which a moving scale holds for the second time paints the text anew, on this
/// thread. Its step knows that scale already, and has the text painted meanwhile on the others.
void Label::sharpenAheadOnceSettled() {
  if (_sharpeningDue) return;
  _sharpeningDue = true;
  G_Director->atEndOfStep([label = Handle<Label>(*this)] {
    if (!label) return;
    label->_sharpeningDue = false;
    const float wanted = std::min(label->_lastScale, finestScaleFor(label->_layout.size));
    const bool settles = isSameScale(scaleOf(label->worldTransform()), label->_lastWorldScale);
    if (label->_ahead || !settles || isSameScale(wanted, label->_textureScale) ||
        !label->showsInTheScene()) {
      return;
    }
    label->_ahead = std::make_unique<TextPaintedAhead>(label->_layout, label->_style, wanted);
    G_Director->atEndOfStep([label] {
      if (label) label->_ahead.reset();
    });
  });
}

}  // namespace vorla
