#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace vorla {

/// Shows a PNG or JPEG picture from the web, which is then kept on disk. Until it has come, and
/// for good if it fails or is too large, the placeholder shows.
class WebSprite : public Sprite {
public:
  /// With a size, the picture fits inside it undistorted; without, the node takes the picture's.
  explicit WebSprite(std::string address, std::optional<Size> size = {},
                     std::string_view placeholder = {});

  const std::string& address() const { return _address; }
  bool isLoaded() const { return !_address.empty() && picture() == _address; }

protected:
  void OnCreate() override { setWebPicture(_address); }

private:
  std::string _address;
};

}  // namespace vorla
