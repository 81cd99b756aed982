/*
 * Registers the factory of the Doudizhu module and its two message boxes with the hall, which can
 * then create them by their identifiers.
 */
#include "app/doudizhu/scenes/DoudizhuFeature.h"

#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"
#include "app/doudizhu/scenes/VorlaModuleMgrDDZ.h"
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"

namespace vorla::ddz {

void RegisterDoudizhu() {
  G_VorlaModuleDefine->Register(MODULE::DDZ, [](ModuleStart start, const ModuleExtra& extra) {
    // The room is dereferenced on the next line, so a start without one has to stop here.
    expect(extra.room != nullptr, "the Doudizhu module needs a room");
    return create<VorlaModuleMgrDDZ>(std::move(start), *extra.room);
  });
  G_VorlaMsgBoxDefine->Register<VorlaMsgBoxLoadingDDZ>(MB_LOADING_DDZ);
  G_VorlaMsgBoxDefine->Register<MsgBoxAgainStartDDZ>(MB_AGAIN_START_DDZ);
}

}  // namespace vorla::ddz
