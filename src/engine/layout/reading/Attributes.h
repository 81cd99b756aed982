#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/reading/Value.h"
#include "engine/widget/WidgetState.h"

namespace vorla {

/// Hands out an element's attributes, and knows which of them nobody asked for.
class Attributes {
public:
  explicit Attributes(const Element& element)
      : _element(element), _asked(element.attributes.size()) {}

  const Element& element() const { return _element; }

  std::optional<Value> get(std::string_view name);
  Value required(std::string_view name);
  Value get(std::string_view name, std::string_view fallback);

  /// `name.focused`, `name.selected` and so on, each read by `read`, beside the normal value.
  template <class T, class Read>
  ByState<T> byState(std::string_view name, T normal, Read read) {
    if (!hasVariants(name)) return {std::move(normal)};
    const auto variant = [&](std::string_view state) -> std::optional<T> {
      const auto value = variantOf(name, state);
      return value ? std::optional<T>(std::invoke(read, *value)) : std::nullopt;
    };
    return {std::move(normal), variant("focused"), variant("selected"), variant("pressed"),
            variant("disabled")};
  }

  ByState<std::string> pictures(std::string_view name) {
    return byState(name, std::string(get(name, "").text()),
                   [](const Value& value) { return std::string(value.text()); });
  }

  void rejectUnknown() const;

private:
  /// Whether any attribute is named `name.something`.
  bool hasVariants(std::string_view name) const;
  /// `name.state`
  std::optional<Value> variantOf(std::string_view name, std::string_view state);

  const Element& _element;
  std::vector<bool> _asked;
};

}  // namespace vorla
