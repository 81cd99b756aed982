/*
 * Loads a file together with the files it uses and keeps the results by path. The private open
 * returns a file already read, or else reads it and opens its imports before building the
 * SourceFile. Imports are plain pointers into _files, so clear ends them along with the references
 * that open gave out.
 */
#include "engine/layout/source/SourceFiles.h"

#include <fmt/format.h>

#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

constexpr const char* KIT_STYLES = "kit/styles.xml";

Element readRoot(const std::string& file, std::string_view place) {
  const auto xml = G_Files->read(file);
  if (!xml) failAt(place, fmt::format("\"{}\" is not on the search path", file));

  auto root = parseElements(*xml, file);
  if (root.tag != "layout" && root.tag != "styles") {
    failAt(root.place, "the root is <layout> or <styles>");
  }
  return root;
}

}  // namespace

const SourceFile& SourceFiles::open(std::string_view name, std::string_view place) {
  return open(layoutFileName(name), place, {});
}

const SourceFile* SourceFiles::known(std::string_view name) const {
  const auto known = _files.find(G_Files->find(layoutFileName(name)).value_or(""));
  return known == _files.end() ? nullptr : known->second.get();
}

const SourceFile& SourceFiles::open(const std::string& file, std::string_view place,
                                    std::set<std::string> importers) {
  const auto path = G_Files->find(file).value_or("");
  if (const auto known = _files.find(path); known != _files.end()) return *known->second;
  // The set is passed by value and holds only the chain down to this file, so two files may share
  // an import while a circle fails.
  if (!importers.insert(file).second) failAt(place, fmt::format("\"{}\" uses itself", file));

  auto root = readRoot(file, place);
  std::vector<const SourceFile*> imports;
  // The kit comes first, so that a file's own imports hide its names. It is not added to itself or
  // to files opened on its behalf.
  if (!importers.contains(KIT_STYLES) && G_Files->exists(KIT_STYLES)) {
    imports.push_back(&open(KIT_STYLES, place, {}));
  }
  for (const auto& child : root.children) {
    if (child.tag != "use") continue;
    imports.push_back(&open(layoutFileName(child.required("file")), child.place.text(), importers));
  }
  auto source = std::make_unique<SourceFile>(std::move(root), std::move(imports));
  return *_files.try_emplace(path, std::move(source)).first->second;
}

std::string layoutFileName(std::string_view name) {
  // "a.xml.csb" loses both suffixes in turn and becomes "a.xml".
  for (const std::string_view suffix : {".csb", ".ccbi", ".xml"}) {
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  }
  return std::string(name) + ".xml";
}

}  // namespace vorla
