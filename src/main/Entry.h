#pragma once

namespace vorla {

/// The first thing that a new application does: it orders the search path and opens the update
/// scene, from which everything else follows.
void RunEntryScript();

}  // namespace vorla
