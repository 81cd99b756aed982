#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/layout/source/Element.h"

namespace vorla {

/// An attribute's text, read as what its user needs. Text of another shape fails with its place.
/// It views the attribute, or the name, text and place that it is made of, and so lives no longer
/// than they do; a layout is read without copying its texts.
class Value {
public:
  explicit Value(const Attribute& attribute)
      : Value(attribute.name, attribute.value, attribute.place) {}
  Value(std::string_view name, std::string_view text, const Place& place)
      : _name(name), _text(text), _place(place) {}

  std::string_view text() const { return _text; }

  /// The text with each "\n" made a line break.
  std::string lines() const;

  /// A sum, in which a percentage is a share of `whole`.
  float number(float whole = 1) const;
  int integer() const;
  bool flag() const;
  Color color() const;

  /// Two numbers, or one that serves for both.
  Vec2 pair(Size whole = {1, 1}) const;
  Size size(Size whole) const;

  template <class T>
  T choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
    std::string names;
    for (const auto& [name, option] : options) {
      if (name == text()) return option;
      names.append(names.empty() ? "one of " : ", ").append(name);
    }
    reject(names);
  }

  std::vector<Value> words() const;
  std::vector<Value> words(std::size_t count, std::string_view expected) const;

  /// A piece of this value, which complains under the same name and place.
  Value part(std::string_view text) const { return {_name, text, _place}; }

  [[noreturn]] void reject(std::string_view expected) const;

private:
  std::string_view _name;
  std::string_view _text;
  Place _place;
};

}  // namespace vorla
