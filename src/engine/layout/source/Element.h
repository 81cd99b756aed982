#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorla {

/// Where something was written, "file:line" in complaints. Every attribute of a layout has one,
/// so it points at its file's name rather than holding a copy.
struct Place {
  const std::string* file = nullptr;
  int line = 0;

  std::string text() const;
  bool operator==(const Place&) const = default;
};

/// The one copy of a file's name that places point at, which lasts as long as the program.
const std::string& keptFileName(std::string_view file);

struct Attribute {
  std::string name;
  std::string value;
  Place place;  ///< of the element that wrote it, which may be a style
};

/// One element of a layout file, as written or with its styles and definitions worked in.
struct Element {
  std::string tag;
  Place place;
  std::vector<Attribute> attributes;
  std::vector<Element> children;

  const Attribute* find(std::string_view name) const;
  const std::string& required(std::string_view name) const;

  /// Replaces an attribute of the same name.
  void set(Attribute attribute);
  void erase(std::string_view name);

  void allowOnly(std::initializer_list<std::string_view> names) const;
};

/// Throws the fault of a broken layout.
[[noreturn]] void failAt(std::string_view place, std::string_view complaint);
[[noreturn]] void failAt(const Place& place, std::string_view complaint);

/// The runs of non-blanks in a value.
std::vector<std::string> wordsOf(std::string_view value);

/// Reads a document's root element. `file` only names it in complaints.
Element parseElements(std::string_view xml, std::string_view file);

}  // namespace vorla
