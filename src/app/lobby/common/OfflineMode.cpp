/*
 * Combines two sources into one flag; a change to either counts after another call.
 */
#include "app/lobby/common/OfflineMode.h"

#include "app/lobby/common/Settings.h"
#include "engine/storage/Storage.h"

namespace vorla {

void RefreshOfflineMode() {
  G_Settings->GLOBAL_ISDANJI = G_Settings->offline || G_Storage->getInteger("SingleModel") > 0;
}

}  // namespace vorla
