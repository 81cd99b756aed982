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
  ByState<T> byState(const std::string& name, T normal, Read read) {
    const auto variant = [&](const char* suffix) -> std::optional<T> {
      const auto value = get(name + suffix);
      return value ? std::optional<T>(std::invoke(read, *value)) : std::nullopt;
    };
    return {std::move(normal), variant(".focused"), variant(".selected"), variant(".pressed"),
            variant(".disabled")};
  }

  ByState<std::string> pictures(const std::string& name) {
    return byState(name, get(name, "").text(), &Value::text);
  }

  void rejectUnknown() const;

private:
  const Element& _element;
  std::vector<bool> _asked;
};

}  // namespace vorla
