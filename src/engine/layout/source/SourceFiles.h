#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/layout/source/SourceFile.h"

namespace vorla {

/// Reads layout and style files from the search path, each once.
class SourceFiles {
public:
  /// `place` is who asked for it, for the complaint about a missing file.
  const SourceFile& open(std::string_view name, std::string_view place);

  /// The file if it has been read, else null.
  const SourceFile* known(std::string_view name) const;

  void clear() { _files.clear(); }

private:
  const SourceFile& open(const std::string& file, std::string_view place,
                         std::set<std::string> importers);

  /// By path, because a change of the search path may give a name to another file.
  std::map<std::string, std::unique_ptr<SourceFile>> _files;
};

/// "x.csb" and "x" are "x.xml"; "ccb/X" and "ccb/X.ccbi" are "ccb/X.xml".
std::string layoutFileName(std::string_view name);

}  // namespace vorla
