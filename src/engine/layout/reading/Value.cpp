/*
 * Reads an attribute's text as numbers, colours, flags or lists of words, and throws through
 * reject() when it has another shape. Numbers go through Sum, a small recursive-descent evaluator
 * that works on a view and copies nothing. Pairs, sizes and integers build on number(), so sums
 * and percentages work in them too.
 */
#include "engine/layout/reading/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vorla {
namespace {

// Also keeps integer() within the range of an int.
constexpr float LARGEST_NUMBER = 1e6F;
// Bounds the recursion as well, since each nested sign or bracket uses up a character.
constexpr std::size_t LONGEST_SUM = 200;

/// Evaluates + - * / and brackets. Whatever is malformed comes out as not-a-number.
class Sum {
public:
  Sum(std::string_view text, float whole) : _rest(text), _whole(whole) {}

  float evaluate() {
    if (_rest.size() > LONGEST_SUM) return NAN;
    const float result = sum();
    // Anything left over makes the whole malformed: "10px" stops at "px", and "1 + 2" at its first
    // blank.
    return _rest.empty() ? result : NAN;
  }

private:
  float sum() {
    float result = product();
    while (_rest.starts_with('+') || _rest.starts_with('-')) {
      // The sign is left in place for factor() to take, so a subtraction adds a negative product:
      // "10-2*3" is 10 + (-2*3), which is 4.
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
    // If no number can be read, nothing is consumed and `number` stays NAN, which then carries
    // through the rest of the sum. With a whole of 320, "50%" gives 160 and "100%-20" gives 300.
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

/// The runs of non-blanks, as views of the text.
std::vector<std::string_view> wordViews(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;) {
    // The last word has no blank after it; min() turns npos into the end of the text.
    const auto end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace

std::string Value::lines() const {
  // A backslash followed by an n, as typed in the layout, not a line break.
  constexpr std::string_view BREAK = "\\n";
  std::string result(text());
  for (auto at = result.find(BREAK); at != std::string::npos; at = result.find(BREAK, at)) {
    result.replace(at, BREAK.size(), "\n");
  }
  return result;
}

float Value::number(float whole) const {
  const float result = Sum(text(), whole).evaluate();
  // Dividing by zero is caught here too, as its result is infinite or not a number.
  if (std::isnan(result) || std::abs(result) > LARGEST_NUMBER) reject("a number");
  return result;
}

int Value::integer() const {
  // Rounds to the nearest, halves away from zero: "2.5" gives 3 and "-2.5" gives -3.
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

// Finds the words by position, without the vector that words() would build. A single word is
// evaluated twice, against the width and then the height: for a whole of 200 by 80, "50%" gives
// 100, 40.
Vec2 Value::pair(Size whole) const {
  const auto first = _text.find_first_not_of(' ');
  if (first == std::string_view::npos) reject("one or two numbers");
  const auto firstEnd = std::min(_text.find(' ', first), _text.size());
  const auto second = _text.find_first_not_of(' ', firstEnd);
  const auto secondEnd = std::min(_text.find(' ', second), _text.size());
  if (second != std::string_view::npos &&
      _text.find_first_not_of(' ', secondEnd) != std::string_view::npos) {
    reject("one or two numbers");
  }
  const auto x = part(_text.substr(first, firstEnd - first));
  const auto y =
      second == std::string_view::npos ? x : part(_text.substr(second, secondEnd - second));
  return {x.number(whole.width), y.number(whole.height)};
}

Size Value::size(Size whole) const {
  const auto [width, height] = pair(whole);
  return {width, height};
}

std::vector<Value> Value::words() const {
  std::vector<Value> parts;
  for (const auto word : wordViews(_text)) {
    parts.push_back(part(word));
  }
  return parts;
}

// `expected` completes the sentence of the complaint, after "should be".
std::vector<Value> Value::words(std::size_t count, std::string_view expected) const {
  auto parts = words();
  if (parts.size() != count) reject(expected);
  return parts;
}

void Value::reject(std::string_view expected) const {
  failAt(_place, fmt::format("\"{}\" should be {}, not \"{}\"", _name, expected, _text));
}

}  // namespace vorla
