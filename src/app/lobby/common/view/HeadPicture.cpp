/*
 * Resolves a head to a built-in picture first, and lays a web picture over it where the core
 * version allows.
 */
#include "app/lobby/common/view/HeadPicture.h"

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla {
namespace {

/// It also gives web pictures their outline.
constexpr const char* FIRST_HEAD = "headpic/vl_headpic1.png";
constexpr int FIRST_CORE_WITH_WEB_HEADS = 200;

}  // namespace

std::optional<std::string> BuiltInHeadPicture(std::string_view number) {
  // The path is built from the parsed number, so text that is no integer ends here.
  const auto index = parseInteger(number);
  if (!index) return std::nullopt;
  auto name = fmt::format("headpic/vl_headpic{}.png", *index);
  return G_Pictures->has(name) ? std::optional(std::move(name)) : std::nullopt;
}

void ShowHeadPicture(Sprite& head, std::string_view picture, std::string_view fallback) {
  const bool fromWeb =
      isWebAddress(picture) && G_Settings->CORE_VERSION >= FIRST_CORE_WITH_WEB_HEADS;
  const auto standIn = BuiltInHeadPicture(fallback).value_or(FIRST_HEAD);
  // Set on both branches, or a sprite used again would keep an earlier web head's outline.
  head.setMask(fromWeb ? FIRST_HEAD : "");
  head.setPicture(BuiltInHeadPicture(picture).value_or(standIn));
  if (fromWeb) head.setWebPicture(std::string(picture));
}

}  // namespace vorla
