/*
 * Sorts a parsed root's children into declarations, parameters and remaining content, and looks
 * declarations up by kind and name. The constructor empties the root and puts back only the
 * content, so root() no longer shows what was taken out. Each declaration keeps a pointer to its
 * file, which must therefore stay at one address.
 */
#include "engine/layout/source/SourceFile.h"

#include <utility>

#include <fmt/format.h>

namespace vorla {

SourceFile::SourceFile(Element root, std::vector<const SourceFile*> imports)
    : _root(std::move(root)), _imports(std::move(imports)) {
  for (auto& child : std::exchange(_root.children, {})) {
    if (child.tag == "style" || child.tag == "define" || child.tag == "const") {
      declare(std::move(child));
    } else if (child.tag == "use") {
      child.allowOnly({"file"});
    } else if (_root.tag == "styles") {
      failAt(child.place, fmt::format("<{}> does not belong in a style file", child.tag));
    } else if (child.tag == "param") {
      child.allowOnly({"name", "default"});
      _parameters.push_back(std::move(child));
    } else {
      _root.children.push_back(std::move(child));
    }
  }
}

const SourceFile::Declaration* SourceFile::find(const std::string& kind,
                                                const std::string& name) const {
  if (const auto own = _declarations.find({kind, name}); own != _declarations.end()) {
    return &own->second;
  }
  // Each import searches its own imports too, so a name reached through the last import hides one
  // declared directly in an earlier import.
  for (auto file = _imports.rbegin(); file != _imports.rend(); ++file) {
    if (const auto* imported = (*file)->find(kind, name)) return imported;
  }
  return nullptr;
}

void SourceFile::declare(Element element) {
  std::pair key{element.tag, element.required("name")};
  if (_declarations.contains(key)) {
    failAt(element.place, fmt::format("the {} \"{}\" exists already", key.first, key.second));
  }
  element.erase("name");
  _declarations.emplace(std::move(key), Declaration{std::move(element), this});
}

}  // namespace vorla
