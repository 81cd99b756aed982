#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace vorla::act {

/// For a sprite: shows each picture for `frameTime`, and stays on the last.
ActionPtr animate(const std::vector<std::string>& pictures, Seconds frameTime);

/// "prefix1.png" and so on, up to `count`.
std::vector<std::string> numberedPictures(const std::string& prefix, int count);

}  // namespace vorla::act
