/*
 * Finds an element's attributes by name and ticks off each one found in _asked, which runs
 * parallel to the element's attribute list. The check for unknown attributes faults on the first
 * one left unticked, so it has to come after all the reading.
 */
#include "engine/layout/reading/Attributes.h"

#include <algorithm>

#include <fmt/format.h>

namespace vorla {

std::optional<Value> Attributes::get(std::string_view name) {
  const auto* attribute = _element.find(name);
  if (!attribute) return std::nullopt;
  _asked[static_cast<std::size_t>(attribute - _element.attributes.data())] = true;
  return Value(*attribute);
}

bool Attributes::hasVariants(std::string_view name) const {
  return std::ranges::any_of(_element.attributes, [name](const Attribute& attribute) {
    // The length is tested first, so that the index stays within the name. For "image",
    // "image.focused" counts and "images" does not.
    return attribute.name.size() > name.size() && attribute.name[name.size()] == '.' &&
           attribute.name.starts_with(name);
  });
}

std::optional<Value> Attributes::variantOf(std::string_view name, std::string_view state) {
  const auto found = std::ranges::find_if(_element.attributes, [&](const Attribute& attribute) {
    const std::string_view whole = attribute.name;
    // The exact length leaves room for nothing but the dot: "image" and "focused" make 5 + 1 + 7 =
    // 13 characters.
    return whole.size() == name.size() + 1 + state.size() && whole.starts_with(name) &&
           whole[name.size()] == '.' && whole.ends_with(state);
  });
  if (found == _element.attributes.end()) return std::nullopt;
  _asked[static_cast<std::size_t>(found - _element.attributes.begin())] = true;
  return Value(*found);
}

Value Attributes::required(std::string_view name) {
  return get(name, _element.required(name));
}

Value Attributes::get(std::string_view name, std::string_view fallback) {
  if (auto value = get(name)) return *std::move(value);
  // A fallback carries the element's place, as it has none of its own.
  return Value(name, fallback, _element.place);
}

void Attributes::rejectUnknown() const {
  for (std::size_t i = 0; i < _asked.size(); ++i) {
    if (_asked[i]) continue;
    const auto& unknown = _element.attributes[i];
    // An attribute whose place differs from its element's has that place added to the message.
    const auto origin =
        unknown.place == _element.place ? "" : " (from " + unknown.place.text() + ")";
    failAt(_element.place,
           fmt::format("<{}> has no attribute \"{}\"{}", _element.tag, unknown.name, origin));
  }
}

}  // namespace vorla
