#pragma once

namespace vorla {

/// Sets `GLOBAL_ISDANJI` from the stored flag and the settings.
void RefreshOfflineMode();

}  // namespace vorla
