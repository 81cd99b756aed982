#pragma once

#include <string_view>

#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Uncovers a picture as its percentage grows. Anchored at its centre; it starts at the picture's
/// size and at 0 %.
class ProgressBar : public Node {
public:
  enum class Shape {
    Linear,  ///< from left to right
    Radial,  ///< clockwise from the top; flip the node for the other way round
  };

  explicit ProgressBar(std::string_view picture, Shape shape = Shape::Linear);

  /// Held between 0 and 100.
  void setPercent(float percent);
  float percent() const { return _percent; }

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  Frame _frame;
  Shape _shape;
  float _percent = 0;
};

}  // namespace vorla
