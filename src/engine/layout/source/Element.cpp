/*
 * Parses XML into a tree of Elements, and holds the helpers for looking up attributes and for
 * reporting faults by file and line. parseElements() runs an XmlReader, which lets pugixml parse
 * the buffer and then copies its nodes depth first. Along the way it turns away stray text,
 * repeated attributes, a second root and too deep a nesting. Every failure here goes through
 * failAt(), which throws a Fault.
 */
#include "engine/layout/source/Element.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"

namespace vorla {
namespace {

// Bounds the recursion of read(). The root has depth 0, so depth 64 still passes and 65 fails.
constexpr int MAX_NESTING = 64;

class XmlReader {
public:
  // The name is kept for good, because each Place points to it and outlives the reader.
  XmlReader(std::string_view xml, std::string_view file) : _xml(xml), _file(keptFileName(file)) {}

  Element readRoot() const {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(_xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // A document without a root element is an error to pugixml as well, so from here on there is
    // one.
    if (!result) failAt(placeOf(result.offset), result.description());
    if (const auto second = document.document_element().next_sibling()) {
      failAt(placeOf(second.offset_debug()), "a file has one root element");
    }
    return read(document.document_element(), 0);
  }

private:
  Element read(pugi::xml_node node, int depth) const {
    Element element{node.name(), placeOf(node.offset_debug()), {}, {}};
    // Text and CDATA come as nodes of their own and fail here; pugixml drops text that is only
    // white space by default.
    if (node.type() != pugi::node_element) failAt(element.place, "text belongs in an attribute");
    if (depth > MAX_NESTING) failAt(element.place, "elements are nested too deeply");

    for (const auto attribute : node.attributes()) {
      // Must be checked before set(), which would silently replace the first value.
      if (element.find(attribute.name())) {
        failAt(element.place, fmt::format("\"{}\" is given twice", attribute.name()));
      }
      element.set({attribute.name(), attribute.value(), element.place});
    }
    for (const auto child : node.children()) {
      element.children.push_back(read(child, depth + 1));
    }
    return element;
  }

  /// Elements come in the order of the file, so the lines are counted on from the last.
  Place placeOf(std::ptrdiff_t offset) const {
    // pugixml gives a negative offset when it knows none, which then counts as the start.
    const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    // Going back means counting anew from the start. Otherwise only the stretch since the last
    // call is scanned: after offset 120, a call for 300 looks at 180 characters.
    if (at < _counted) _counted = _line = 0;
    const auto between = _xml.substr(_counted, std::min(at, _xml.size()) - _counted);
    _line += static_cast<int>(std::ranges::count(between, '\n'));
    _counted += between.size();
    return {&_file, _line + 1};
  }

  std::string_view _xml;
  const std::string& _file;
  // How far the line breaks are counted, and how many there were. Const methods change both, so a
  // reader must not be shared between threads.
  mutable std::size_t _counted = 0;
  mutable int _line = 0;
};

}  // namespace

// The pointer is into `attributes`, so set() and erase() can invalidate it.
const Attribute* Element::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

const std::string& Element::required(std::string_view name) const {
  const auto* attribute = find(name);
  if (!attribute) failAt(place, fmt::format("<{}> needs \"{}\"", tag, name));
  return attribute->value;
}

// A replaced attribute moves to the end of the list, and no name is left there twice.
void Element::set(Attribute attribute) {
  erase(attribute.name);
  attributes.push_back(std::move(attribute));
}

void Element::erase(std::string_view name) {
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void Element::allowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& attribute : attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      failAt(attribute.place, fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
    }
  }
}

std::string Place::text() const {
  return fmt::format("{}:{}", file ? *file : "", line);
}

// References stay valid because a std::set does not move its entries when it grows, and nothing is
// erased here. The lock lets several threads parse at once.
const std::string& keptFileName(std::string_view file) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> names;
  const std::scoped_lock locked(guard);
  const auto known = names.find(file);
  return known != names.end() ? *known : *names.emplace(file).first;
}

void failAt(std::string_view place, std::string_view complaint) {
  throw Fault(fmt::format("{}: {}", place, complaint));
}

void failAt(const Place& place, std::string_view complaint) {
  failAt(place.text(), complaint);
}

std::vector<std::string> wordsOf(std::string_view value) {
  auto words = split(value, ' ');
  // Repeated blanks leave empty pieces: "a  b" must give two words, not three.
  std::erase(words, "");
  return words;
}

Element parseElements(std::string_view xml, std::string_view file) {
  return XmlReader(xml, file).readRoot();
}

}  // namespace vorla
