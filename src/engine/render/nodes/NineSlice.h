#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The borders of a picture that do not stretch, in design units.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// A picture stretched to the node's size with its corners kept. Anchored at its centre, and as
/// large as its first picture until it is given a size.
class NineSlice : public Node {
public:
  /// Without insets, a third of the picture is kept on each side.
  explicit NineSlice(std::string_view picture = {}, std::optional<Insets> insets = {});

  void setPicture(std::string_view picture);
  const std::string& picture() const { return _pictureName; }
  void setInsets(Insets insets);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  std::string _pictureName;
  Frame _frame;
  std::optional<Insets> _insets;
};

}  // namespace vorla
