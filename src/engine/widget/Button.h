#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/nodes/NineSlice.h"
#include "engine/widget/Widget.h"

namespace vorla {

class Label;

/// A widget with a picture for each state and a caption, both optional. It is as large as its first
/// picture until it is given a size.
class Button : public Widget {
public:
  using Pictures = ByState<std::string>;

  explicit Button(std::string_view picture = {});

  /// Swaps the normal picture and leaves those of other states.
  void setPicture(std::string_view picture);
  void setPictures(Pictures pictures);

  /// The highlighted picture shows under the focus and under a finger. An empty name means the
  /// normal picture.
  void setPictures(std::string_view normal, std::string_view highlighted,
                   std::string_view disabled = {});

  /// The one that shows now.
  const std::string& picture() const { return _pictures.in(state()); }

  /// The borders that keep their size when the picture is stretched.
  void setInsets(Insets insets) { _face->setInsets(insets); }

  /// The label named "caption" inside the button; a plain one is made if there is none.
  Handle<Label> caption();
  void setCaption(std::string_view text);

protected:
  void onStateChange() override { showPicture(); }
  void onResize() override;

private:
  void showPicture();

  Pictures _pictures;
  Handle<NineSlice> _face;
  Handle<Label> _plainCaption;
};

}  // namespace vorla
