#include "engine/layout/reading/Value.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vorla {
namespace {

constexpr float LARGEST_NUMBER = 1e6F;
constexpr std::size_t LONGEST_SUM = 200;

/// Evaluates + - * / and brackets. Whatever is malformed comes out as not-a-number.
class Sum {
public:
  Sum(std::string_view text, float whole) : _rest(text), _whole(whole) {}

  float evaluate() {
    if (_rest.size() > LONGEST_SUM) return NAN;
    const float result = sum();
    return _rest.empty() ? result : NAN;
  }

private:
  float sum() {
    float result = product();
    while (_rest.starts_with('+') || _rest.starts_with('-')) {
      result += product();
    }
    return result;
  }

  float product() {
    float result = factor();
    for (;;) {
      if (take('*')) {
        result *= factor();
      } else if (take('/')) {
        result /= factor();
      } else {
        return result;
      }
    }
  }

  float factor() {
    if (take('+')) return factor();
    if (take('-')) return -factor();
    if (take('(')) {
      const float inner = sum();
      return take(')') ? inner : NAN;
    }
    float number = NAN;
    const auto read = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    _rest.remove_prefix(static_cast<std::size_t>(read.ptr - _rest.data()));
    return take('%') ? number * _whole / 100 : number;
  }

  bool take(char sign) {
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  std::string_view _rest;
  float _whole;
};

}  // namespace

std::string Value::lines() const {
  constexpr std::string_view BREAK = "\\n";
  auto result = text();
  for (auto at = result.find(BREAK); at != std::string::npos; at = result.find(BREAK, at)) {
    result.replace(at, BREAK.size(), "\n");
  }
  return result;
}

float Value::number(float whole) const {
  const float result = Sum(text(), whole).evaluate();
  if (std::isnan(result) || std::abs(result) > LARGEST_NUMBER) reject("a number");
  return result;
}

int Value::integer() const {
  return static_cast<int>(std::lround(number()));
}

bool Value::flag() const {
  return choice<bool>({{"true", true}, {"false", false}});
}

Color Value::color() const {
  const auto color = text().starts_with('#') ? Color::parse(text().substr(1)) : std::nullopt;
  if (!color) reject("#RRGGBB");
  return *color;
}

Vec2 Value::pair(Size whole) const {
  const auto parts = words();
  if (parts.empty() || parts.size() > 2) reject("one or two numbers");
  return {parts.front().number(whole.width), parts.back().number(whole.height)};
}

Size Value::size(Size whole) const {
  const auto [width, height] = pair(whole);
  return {width, height};
}

std::vector<Value> Value::words() const {
  std::vector<Value> parts;
  for (const auto& word : wordsOf(text())) {
    parts.push_back(part(word));
  }
  return parts;
}

std::vector<Value> Value::words(std::size_t count, std::string_view expected) const {
  auto parts = words();
  if (parts.size() != count) reject(expected);
  return parts;
}

Value Value::part(std::string_view text) const {
  return Value({_attribute.name, std::string(text), _attribute.place});
}

void Value::reject(std::string_view expected) const {
  failAt(_attribute.place,
         fmt::format("\"{}\" should be {}, not \"{}\"", _attribute.name, expected, text()));
}

}  // namespace vorla
