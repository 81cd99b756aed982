/*
 * Expands layouts on request or ahead of time and keeps the results by source file. A request
 * marks the frame as busy, and the queue of names moves on by one in a frame without that mark.
 * Both ways share expand, so whichever comes first does the work.
 */
#include "engine/layout/LayoutCache.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Scheduler.h"
#include "engine/layout/reading/LookAhead.h"
#include "engine/layout/source/Expansion.h"

namespace vorla {

const Element& LayoutCache::expanded(std::string_view name) {
  _usedSinceLastLook = true;
  return expand(name);
}

const Element& LayoutCache::expand(std::string_view name) {
  const auto& file = _files.open(name, name);
  if (const auto known = _layouts.find(&file); known != _layouts.end()) return known->second;
  // Nothing is stored if the expansion throws, so a later request tries again.
  return _layouts.emplace(&file, expandLayout(_files, file)).first->second;
}

void LayoutCache::prepare(const std::vector<std::string_view>& names) {
  _preparing.insert(_preparing.end(), names.begin(), names.end());
  if (_preparing.empty() || _preparingEachFrame.active()) return;
  _preparingEachFrame = G_Scheduler->everyFrame([this] { prepareNext(); });
}

void LayoutCache::prepareNext() {
  // A frame that builds from layouts has enough to do.
  if (std::exchange(_usedSinceLastLook, false)) return;
  const std::string name = std::move(_preparing.front());
  // The name leaves the queue before it is expanded, so a broken layout does not block those
  // behind it.
  _preparing.pop_front();
  if (_preparing.empty()) _preparingEachFrame.cancel();
  try {
    lookUpAhead(expand(name));
  } catch (const Fault& fault) {
    throw Fault(fmt::format("{} (reading \"{}\" ahead)", fault.what(), name));
  }
}

bool LayoutCache::isRead(std::string_view name) const {
  const SourceFile* file = _files.known(name);
  return file && _layouts.contains(file);
}

void LayoutCache::clear() {
  _preparing.clear();
  _preparingEachFrame.cancel();
  // The keys point into _files, so the layouts go first.
  _layouts.clear();
  _files.clear();
}

}  // namespace vorla
