#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"
#include "engine/scene/Node.h"

namespace vorla {

class Texture;
class TextPaintedAhead;

/// Text in one style. Its size is right as soon as a setter returns. Anchored at its centre. A text
/// longer than a screen can hold is cut, with an ellipsis.
class Label : public Node {
public:
  explicit Label(std::string_view text = {}, TextStyle style = {});
  ~Label() override;

  void setText(std::string_view text);
  const std::string& text() const { return _text; }

  void setStyle(TextStyle style);
  const TextStyle& style() const { return _style; }
  void setFontSize(float size);

  /// Colours the letters only, where `setColor` tints their outline too.
  void setTextColor(Color color);

  /// The room in which the text is aligned, wrapped or cut, and so the node's size. A side of 0
  /// has no limit and follows the text.
  void setBox(Size box);
  Size box() const { return _box; }

  /// Limits the width as a box does, but the node is only as wide as its text.
  void setMaxWidth(float width);

  /// What the letters take up, whatever the box.
  Size textSize() const { return _layout.size; }

  void draw(Canvas& canvas, const Paint& paint) override;

  /// Starts to paint the text on another thread, at the scale at which it was last drawn or else
  /// at the window's. With a window, a label that shows does so by itself at the end of the frame
  /// in which it was laid out, and lets go of pixels that the next frame did not draw; one that
  /// was laid out at an opacity of 0 does so again at the end of the frame in which it first shows.
  void paintAhead();

  /// Pixels to one unit of the text being painted ahead, if it is.
  std::optional<float> scaleAhead() const;

private:
  void layOut();
  void paintAheadOnceLaidOut();
  bool showsInTheScene() const;
  bool isClearInTheScene() const;
  void paintAheadOnceSeen();
  void paintAheadAsItComesIntoSight();
  /// The scale at which a label is painted while its scale moves, or when it is first drawn.
  float unsettledScale(float scale, float windowScale) const;
  void keepSharp(Canvas& canvas, float scale);
  void sharpenAheadOnceSettled();

  /// The top-left corner of the letters.
  Vec2 textCorner() const;

  std::string _text;
  TextStyle _style;
  Size _box;
  float _maxWidth = 0;
  TextLayout _layout;

  std::shared_ptr<Texture> _texture;
  std::unique_ptr<TextPaintedAhead> _ahead;
  bool _paintingDue = false;
  bool _sharpeningDue = false;
  bool _awaitingSight = false;
  float _textureScale = 0;    ///< pixels of the texture to one unit of the node
  float _lastScale = 0;       ///< pixels of the window to one unit, when last drawn
  float _lastWorldScale = 0;  ///< units of the world to one unit, when last drawn
};

}  // namespace vorla
