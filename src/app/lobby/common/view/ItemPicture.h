#pragma once

#include <string>
#include <string_view>

#include "engine/render/nodes/Sprite.h"

namespace vorla {

/// The address of a picture that the server names below `URL_PNG`. Empty for the empty name and for
/// one that would lead elsewhere.
std::string ItemPictureAddress(std::string_view name);

/// Fits that picture inside a layout's sprite, whose own picture is the placeholder.
void ShowItemPicture(Sprite& place, std::string_view name);

/// Shows one of the game's own pictures by a name that the server chose. The layout's picture stays
/// if there is no such picture.
void ShowBuiltInPicture(Sprite& place, std::string_view name);

}  // namespace vorla
