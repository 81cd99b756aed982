#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/nodes/Sprite.h"

namespace vorla {

/// The built-in head of that number, or nothing if there is none.
std::optional<std::string> BuiltInHeadPicture(std::string_view number);

/// Draws a player's head on a layout's sprite, at that sprite's size. `picture` is the number of a
/// built-in head or a web address. The head numbered `fallback`, or else the first, stands in for
/// anything else and for a web picture that has not come.
void ShowHeadPicture(Sprite& head, std::string_view picture, std::string_view fallback = {});

}  // namespace vorla
