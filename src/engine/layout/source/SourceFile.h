#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/layout/source/Element.h"

namespace vorla {

/// A layout or style file as written, with the names that it declares or takes from other files.
class SourceFile {
public:
  struct Declaration {
    Element element;
    const SourceFile* file;  ///< where the names inside it are looked up
  };

  /// Takes the styles, definitions and constants out of `root`. Later imports hide earlier ones.
  SourceFile(Element root, std::vector<const SourceFile*> imports);
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  const Element& root() const { return _root; }
  const std::vector<Element>& parameters() const { return _parameters; }

  /// `kind` is "style", "define" or "const".
  const Declaration* find(const std::string& kind, const std::string& name) const;

private:
  void declare(Element element);

  Element _root;
  std::vector<const SourceFile*> _imports;
  std::vector<Element> _parameters;
  std::map<std::pair<std::string, std::string>, Declaration> _declarations;
};

}  // namespace vorla
