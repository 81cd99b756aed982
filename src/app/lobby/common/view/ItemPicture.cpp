/*
 * Puts item pictures on sprites, either from the server or from the built-in files, after checking
 * the name.
 */
#include "app/lobby/common/view/ItemPicture.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lobby/common/VorlaDefine.h"
#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/storage/FileSystem.h"

namespace vorla {

std::string ItemPictureAddress(std::string_view name) {
  if (!isSafeName(name)) return {};
  // Encoded step by step, because encoding the whole name would also turn its slashes into %2F.
  auto steps = split(name, '/');
  std::ranges::transform(steps, steps.begin(), percentEncode);
  return fmt::format("{}{}", VorlaDefine::URL_PNG(), fmt::join(steps, "/"));
}

void ShowItemPicture(Sprite& place, std::string_view name) {
  // A sprite without a size gives no box to fit into.
  if (place.size() != Size{}) place.setFit(Sprite::Fit::Contain);
  const auto address = ItemPictureAddress(name);
  place.setWebPicture(isWebAddress(address) ? address : "");
}

void ShowBuiltInPicture(Sprite& place, std::string_view name) {
  const bool isPicture = isSafeName(name) && (name.ends_with(".png") || name.ends_with(".jpg"));
  // A name that fails leaves the sprite's present picture alone.
  if (isPicture && G_Pictures->has(name)) place.setPicture(name);
}

}  // namespace vorla
