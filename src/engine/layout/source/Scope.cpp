/*
 * Replaces the $names in an attribute's value, taking each from the scope's variables or else from
 * a constant. substitute copies the text up to a sign and leaves the name to takeName and valueOf;
 * valueOf enters the constant's file and calls substitute again, so constants may refer to
 * constants. The depth that enter counts is what stops a circle of them.
 */
#include "engine/layout/source/Scope.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace vorla {
namespace {

constexpr int MAX_DEPTH = 24;

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// may have.
bool isNameCharacter(unsigned char character) {
  return std::isalnum(character) != 0 || character == '_';
}

/// Takes "name" or "{name}" off the front of `rest`.
std::string takeName(std::string_view& rest, const Place& place) {
  const bool braced = rest.starts_with('{');
  if (braced) rest.remove_prefix(1);
  const auto end =
      braced ? std::ranges::find(rest, '}') : std::ranges::find_if_not(rest, isNameCharacter);
  if (braced && end == rest.end()) failAt(place, "\"${\" is never closed");

  std::string name(rest.begin(), end);
  rest.remove_prefix(name.size() + (braced ? 1 : 0));
  return name;
}

std::string valueOf(const std::string& name, const Scope& scope, const Place& place) {
  if (const auto variable = scope.variables.find(name); variable != scope.variables.end()) {
    return variable->second;
  }
  const auto* constant = scope.file->find("const", name);
  if (!constant) failAt(place, fmt::format("there is no parameter or constant \"${}\"", name));

  const auto& element = constant->element;
  const auto inner = scope.enter(*constant->file, place);
  return inner.substitute({name, element.required("value"), element.place}).value;
}

}  // namespace

Scope Scope::enter(const SourceFile& declaringFile, const Place& place) const {
  if (depth >= MAX_DEPTH) failAt(place, "this refers to itself");
  return {.file = &declaringFile, .depth = depth + 1};
}

Attribute Scope::substitute(Attribute attribute) const {
  std::string result;
  std::string_view rest = attribute.value;
  // Inserted values are not scanned again. With x as 5, "$x-$$x" becomes "5-$x".
  for (auto sign = rest.find('$'); sign != std::string_view::npos; sign = rest.find('$')) {
    result += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    if (rest.starts_with('$')) {
      result += '$';
      rest.remove_prefix(1);
    } else {
      result += valueOf(takeName(rest, attribute.place), *this, attribute.place);
    }
  }
  attribute.value = result + std::string(rest);
  return attribute;
}

}  // namespace vorla
