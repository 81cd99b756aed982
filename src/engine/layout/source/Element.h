#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorla {

struct Attribute {
  std::string name;
  std::string value;
  std::string place;  ///< "file:line" of the element that wrote it, which may be a style
};

/// One element of a layout file, as written or with its styles and definitions worked in.
struct Element {
  std::string tag;
  std::string place;  ///< "file:line"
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

/// The runs of non-blanks in a value.
std::vector<std::string> wordsOf(std::string_view value);

/// Reads a document's root element. `file` only names it in complaints.
Element parseElements(std::string_view xml, std::string_view file);

}  // namespace vorla
