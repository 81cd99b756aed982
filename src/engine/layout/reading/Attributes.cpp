#include "engine/layout/reading/Attributes.h"

#include <fmt/format.h>

namespace vorla {

std::optional<Value> Attributes::get(std::string_view name) {
  const auto* attribute = _element.find(name);
  if (!attribute) return std::nullopt;
  _asked[static_cast<std::size_t>(attribute - _element.attributes.data())] = true;
  return Value(*attribute);
}

Value Attributes::required(std::string_view name) {
  return get(name, _element.required(name));
}

Value Attributes::get(std::string_view name, std::string_view fallback) {
  if (auto value = get(name)) return *std::move(value);
  return Value({std::string(name), std::string(fallback), _element.place});
}

void Attributes::rejectUnknown() const {
  for (std::size_t i = 0; i < _asked.size(); ++i) {
    if (_asked[i]) continue;
    const auto& unknown = _element.attributes[i];
    const auto origin = unknown.place == _element.place ? "" : " (from " + unknown.place + ")";
    failAt(_element.place,
           fmt::format("<{}> has no attribute \"{}\"{}", _element.tag, unknown.name, origin));
  }
}

}  // namespace vorla
