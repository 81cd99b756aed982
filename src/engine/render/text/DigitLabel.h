#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

struct Sheet;

/// One line set in a digit strip or bitmap font: a sheet whose frames are named by character.
/// Characters that the font lacks are left out. Anchored at its centre.
class DigitLabel : public Node {
public:
  explicit DigitLabel(std::string_view font, std::string_view text = {});

  void setText(std::string_view text);
  const std::string& text() const { return _text; }
  void setFont(std::string_view font);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  void layOut();

  std::shared_ptr<const Sheet> _font;
  std::string _text;
  std::vector<Frame> _glyphs;
};

}  // namespace vorla
