#include "engine/layout/reading/LookAhead.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/render/text/Fonts.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

constexpr std::string_view PICTURE_ATTRIBUTES[] = {"image", "mask", "track", "bar", "thumb"};

/// A frame of a sheet ("#name") is no file.
bool namesPictureFile(const Attribute& attribute) {
  const std::string_view name(attribute.name);
  return std::ranges::count(PICTURE_ATTRIBUTES, name.substr(0, name.find('.'))) > 0 &&
         !attribute.value.empty() && !attribute.value.starts_with('#');
}

/// What the layout does not say is left to building, which complains of it.
Face faceOf(const Element& label) {
  const auto* font = label.find("font");
  if (font && font->value == "bold") return Face::Bold;
  return font && font->value == "title" ? Face::Title : Face::Text;
}

}  // namespace

void lookUpAhead(const Element& layout) {
  for (const auto& attribute : layout.attributes) {
    if (namesPictureFile(attribute)) {
      G_Files->exists(attribute.value);
    } else if (attribute.name == "text" && layout.tag == "label") {
      for (const char32_t character : decodeUtf8(attribute.value)) {
        G_Fonts->advance(faceOf(layout), character);
      }
    }
  }
  for (const auto& child : layout.children) {
    lookUpAhead(child);
  }
}

}  // namespace vorla
