#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Shows one picture: a sheet's frame ("#name.png") or, failing a frame of that name, a file.
/// A missing picture is reported as a fault and shows nothing. Anchored at its centre.
class Sprite : public Node {
public:
  enum class Fit {
    Natural,   ///< the node takes the size of each new picture
    Stretch,   ///< the picture is stretched over the node
    Contain,   ///< all of it shows, centred and undistorted
    Cover,     ///< it fills the node undistorted, and is cropped
    Backdrop,  ///< it covers the whole window, wherever the node is
  };

  explicit Sprite(std::string_view picture = {});

  /// The empty name shows nothing.
  void setPicture(std::string_view picture);
  const std::string& picture() const { return _pictureName; }

  /// What shows now stays until the picture has come, and for good if it fails. A later picture of
  /// either kind ends the wait.
  void setWebPicture(const std::string& address, std::function<void()> onShown = {});

  /// For the contents of a file from outside. What shows now stays if they are not usable.
  void setEncodedPicture(std::string bytes, std::string_view name);

  /// Gives the node a size that it keeps when the picture changes.
  void fitTo(Size size, Fit fit = Fit::Stretch);
  void setFit(Fit fit);
  void setBlend(Blend blend);

  /// Cuts this and every later picture to the outline of the picture `mask`.
  void setMask(std::string_view mask);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  void setFrame(Frame frame, std::string_view name);
  void refresh();
  std::optional<Size> room() const;

  std::string _pictureName;
  Ticket _download;
  Frame _source;
  Frame _mask;
  Frame _shown;
  Fit _fit = Fit::Natural;
  Blend _blend = Blend::Normal;
};

}  // namespace vorla
