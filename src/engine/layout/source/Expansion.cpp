/*
 * Turns a parsed layout into a tree of plain elements, walking it with a Scope that supplies the
 * values of names. flatten resolves an element's attributes, overlays its styles and passes its
 * children to expandAll, which comes back to flatten through expand. Includes and definitions meet
 * in fill, where a nested Expander with its own slot expands the body. Arguments and slot children
 * are resolved in the user's scope before the body is entered, so the body receives literal values
 * and finished elements. Scope::enter counts the nesting and so ends endless recursion.
 */
#include "engine/layout/source/Expansion.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/layout/source/Scope.h"

namespace vorla {
namespace {

using Elements = std::vector<Element>;
using Variables = std::map<std::string, std::string>;

constexpr std::int64_t MAX_REPEATS = 1000;

void append(Elements& elements, Elements more) {
  std::ranges::move(more, std::back_inserter(elements));
}

bool isYes(std::string_view value) {
  return !value.empty() && value != "false" && value != "0";
}

// With both conditions present, "if" must hold and "unless" must not. expandAll asks this before
// it expands an element, so names in an unwanted element's other attributes and children are not
// looked up, and a definition that uses itself can stop by a condition.
bool isWanted(const Element& element, const Scope& scope) {
  const auto* condition = element.find("if");
  const auto* exception = element.find("unless");
  if (condition && !isYes(scope.substitute(*condition).value)) return false;
  return !exception || !isYes(scope.substitute(*exception).value);
}

/// The element without its children and conditions, and with literal values.
Element headOf(const Element& element, const Scope& scope) {
  Element head{element.tag, element.place, {}, {}};
  for (const auto& attribute : element.attributes) {
    if (attribute.name != "if" && attribute.name != "unless") head.set(scope.substitute(attribute));
  }
  return head;
}

// Attributes of `above` win, and its children go after those of `below`. In flatten this lets
// later styles override earlier ones, and the element override its styles.
void overlay(Element& below, Element above) {
  for (auto& attribute : above.attributes) {
    below.set(std::move(attribute));
  }
  append(below.children, std::move(above.children));
}

std::int64_t wholeNumber(const Element& element, std::string_view name) {
  const auto number = parseInteger(element.required(name));
  if (!number || *number < 0 || *number > MAX_REPEATS) {
    failAt(element.place, fmt::format("\"{}\" is a whole number from 0 to {}", name, MAX_REPEATS));
  }
  return *number;
}

/// The variables of each round of a <repeat>, its counter aside.
std::vector<Variables> roundsOf(const Element& repeat) {
  if (!repeat.find("for")) {
    return std::vector<Variables>(static_cast<std::size_t>(wholeNumber(repeat, "count")));
  }
  // With for "x,y" and in "1,2|3,4" the rounds are x=1, y=2 and x=3, y=4. A name listed twice
  // keeps its first value, as emplace does not overwrite.
  const auto names = split(repeat.required("for"), ',');
  std::vector<Variables> rounds;
  for (const auto& row : split(repeat.required("in"), '|')) {
    const auto values = split(row, ',');
    if (values.size() != names.size()) {
      failAt(repeat.place, fmt::format("\"{}\" should have {} values", trim(row), names.size()));
    }
    auto& round = rounds.emplace_back();
    for (std::size_t i = 0; i < names.size(); ++i) {
      round.emplace(trim(names[i]), trim(values[i]));
    }
  }
  return rounds;
}

/// Moves an argument from the element that uses a definition into the definition's scope.
void bind(const std::string& parameter, const Attribute* fallback, Element& use, Scope& scope) {
  // `use` already holds literal values from its own scope, but a default belongs to the
  // declaration and is resolved in `scope`, where the parameters bound before it are visible.
  const bool defaulted = fallback && !use.find(parameter);
  auto value = defaulted ? scope.substitute(*fallback).value : use.required(parameter);
  scope.variables[parameter] = std::move(value);
  // fill lays what remains in `use` over the body's top element, so an argument must not stay
  // behind as an attribute.
  use.erase(parameter);
}

/// Expands the body of one layout or definition.
class Expander {
public:
  explicit Expander(SourceFiles& files, Elements slot = {})
      : _files(files), _slot(std::move(slot)) {}

  /// Works in the element's styles and expands its children.
  Element flatten(const Element& element, const Scope& scope) {
    auto own = headOf(element, scope);
    Element flat{element.tag, element.place, {}, {}};
    if (const auto* styles = own.find("style")) {
      for (const auto& name : wordsOf(styles->value)) {
        overlay(flat, style(name, scope, element.place));
      }
      own.erase("style");
    }
    own.children = expandAll(element.children, scope);
    overlay(flat, std::move(own));
    return flat;
  }

  /// Gives a layout's parameters their values from `use`, or their defaults.
  static Scope bindParameters(const SourceFile& file, Element& use, Scope scope) {
    if (file.root().tag != "layout") failAt(file.root().place, "a style file is not a layout");
    for (const auto& parameter : file.parameters()) {
      bind(parameter.required("name"), parameter.find("default"), use, scope);
    }
    return scope;
  }

private:
  Elements expandAll(const Elements& elements, const Scope& scope) {
    Elements expanded;
    for (const auto& element : elements) {
      if (isWanted(element, scope)) append(expanded, expand(element, scope));
    }
    return expanded;
  }

  Elements expand(const Element& element, const Scope& scope) {
    // The first slot reached takes the children and leaves none, so a second one expands to
    // nothing.
    if (element.tag == "slot") return std::exchange(_slot, {});
    if (element.tag == "repeat") return repeat(element, scope);

    // Flattening comes first, so that an include or definition gets its arguments with the
    // caller's names resolved, those from a style included.
    auto flat = flatten(element, scope);
    if (flat.tag == "include") return {include(std::move(flat), scope)};
    if (const auto* definition = scope.file->find("define", flat.tag)) {
      return {instantiate(*definition, std::move(flat), scope)};
    }
    return {std::move(flat)};
  }

  Element style(const std::string& name, const Scope& scope, const Place& place) {
    const auto* style = scope.file->find("style", name);
    if (!style) failAt(place, fmt::format("there is no style \"{}\"", name));
    return flatten(style->element, scope.enter(*style->file, place));
  }

  Elements repeat(const Element& element, const Scope& scope) {
    const auto head = headOf(element, scope);
    head.allowOnly({"count", "for", "in", "from", "index"});
    const auto counter = head.find("index") ? head.required("index") : "i";
    auto number = head.find("from") ? wholeNumber(head, "from") : 1;

    Elements copies;
    for (auto& round : roundsOf(head)) {
      // emplace and insert keep what is there: the variables of "for" hide a counter of the same
      // name, and both hide the variables around the repeat. The depth stays, since no declaration
      // is entered.
      round.emplace(counter, std::to_string(number++));
      round.insert(scope.variables.begin(), scope.variables.end());
      append(copies, expandAll(element.children, {scope.file, std::move(round), scope.depth}));
    }
    return copies;
  }

  Element include(Element use, const Scope& scope) {
    const auto& file = _files.open(use.required("file"), use.place.text());
    use.erase("file");
    const auto inner = bindParameters(file, use, scope.enter(file, use.place));

    auto body = file.root();
    body.tag = "node";
    body.erase("play");
    body.erase("length");
    std::erase_if(body.children, [](const Element& child) { return child.tag == "clip"; });
    return fill({body}, std::move(use), inner);
  }

  Element instantiate(const SourceFile::Declaration& definition, Element use, const Scope& scope) {
    // Names in the body are looked up in the file that declares the definition, not in the one
    // that uses it.
    auto inner = scope.enter(*definition.file, use.place);
    for (const auto& parameter : definition.element.attributes) {
      bind(parameter.name, &parameter, use, inner);
    }
    return fill(definition.element.children, std::move(use), inner);
  }

  /// The body's top element, with what `use` adds. Keyframes move the whole, not the slot's parent.
  Element fill(const Elements& body, Element use, const Scope& scope) {
    Elements slot;
    for (auto& child : std::exchange(use.children, {})) {
      (child.tag == "animate" ? use.children : slot).push_back(std::move(child));
    }
    Expander inner(_files, std::move(slot));
    auto tops = inner.expandAll(body, scope);
    if (tops.size() != 1) {
      failAt(use.place, fmt::format("<{}> must be defined as exactly one element", use.tag));
    }
    // If the body had no slot, the children are still here and go to the top element; a slot that
    // was reached has left this empty.
    append(use.children, std::move(inner._slot));
    overlay(tops.front(), std::move(use));
    return std::move(tops.front());
  }

  SourceFiles& _files;
  Elements _slot;
};

}  // namespace

Element expandLayout(SourceFiles& files, const SourceFile& file) {
  // There is no user to pass arguments, so each parameter of the layout has to come from its
  // default.
  Element use{"layout", file.root().place, {}, {}};
  return Expander(files).flatten(file.root(), Expander::bindParameters(file, use, {&file}));
}

}  // namespace vorla
