#pragma once

#include <map>
#include <string>

#include "engine/render/picture/Frame.h"

namespace vorla {

/// Named frames of one picture. In a font, each name is a character.
struct Sheet {
  std::shared_ptr<Picture> picture;
  std::map<std::string, Frame, std::less<>> frames;
  float spacing = 0;  ///< between the characters of a font
};

}  // namespace vorla
