#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/layout/source/SourceFile.h"

namespace vorla {

/// What the names at one spot of a layout file stand for.
struct Scope {
  const SourceFile* file;
  std::map<std::string, std::string> variables = {};
  int depth = 0;  ///< of styles, definitions and constants inside one another

  /// The scope inside a declaration of `declaringFile`, which sees none of these variables.
  Scope enter(const SourceFile& declaringFile, const Place& place) const;

  /// The attribute with every `$name` replaced by its parameter, counter or constant.
  Attribute substitute(Attribute attribute) const;
};

}  // namespace vorla
