/*
 * Orders JSON entries in place by ascending `sort` number, with 0 standing in for one that has
 * none; equal entries may change places.
 */
#include "app/doudizhu/standalone/ShellApp.h"

#include <utility>

namespace vorla::ddz {

void sortBySort(std::vector<Json>& entries) {
  const auto sortOf = [](const Json& entry) { return entry["sort"].number().value_or(0); };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i; j < entries.size(); ++j) {
      if (sortOf(entries[i]) > sortOf(entries[j])) std::swap(entries[i], entries[j]);
    }
  }
}

}  // namespace vorla::ddz
