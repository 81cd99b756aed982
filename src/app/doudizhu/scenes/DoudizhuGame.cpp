/*
 * Describes Doudizhu to the hall in a single record: how its module is made, which sheets and
 * folders it needs, which options it takes and which objects it keeps. Much of the record is
 * callbacks, so building it creates no module, box or published object; that happens when the
 * callbacks run. Each option names a member of DoudizhuSettings, which ties the option to that
 * field.
 */
#include "app/doudizhu/scenes/DoudizhuGame.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"
#include "app/doudizhu/scenes/Doudizhu.h"
#include "app/doudizhu/scenes/VorlaModuleMgrDDZ.h"
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/share/cards/CardFace.h"

namespace vorla::ddz {
namespace {

// Handed over as a callback, so the boxes are registered when it is called and not when the record
// is built.
void RegisterBoxes() {
  G_VorlaMsgBoxDefine->Register<VorlaMsgBoxLoadingDDZ>(MB_LOADING_DDZ);
  G_VorlaMsgBoxDefine->Register<MsgBoxAgainStartDDZ>(MB_AGAIN_START_DDZ);
}

}  // namespace

GameRegistration DoudizhuGame() {
  using Kind = GameOption::Kind;
  using Record = DoudizhuSettings;
  // Designated initialisers must follow the order in which GameRegistration declares its fields,
  // so a new entry belongs at its declared place.
  return {
      .name = "doudizhu",
      .module = MODULE::DDZ,
      .createModule =
          [](ModuleStart start, const ModuleExtra& extra) {
            expect(extra.room != nullptr, "the Doudizhu module needs a room");
            // The manager's constructor takes the room by value, so the module works on its own
            // copy.
            return create<VorlaModuleMgrDDZ>(std::move(start), *extra.room);
          },
      .plists = {"ui-common.plist", CARD_SHEET, "ui-poker.plist", "ui-skinFemale.plist",
                 "ui-skinMale.plist"},
      .resourceFolders = {"res/ddz", "res/ddz/backgrounds"},
      // The table's own dispatcher has the keys while no hall box covers it.
      .takesKeys = true,
      .options = {GameSetting("doudizhu-port", "8000 by default", &Record::doudizhuPort),
                  GameSetting("statistics-url", "Takes Doudizhu's reports", &Record::statisticsUrl,
                              Kind::Url),
                  GameSetting("director-url", "Serves Doudizhu's configuration",
                              &Record::directorUrl, Kind::Url),
                  GameSetting("ddz-bind-password", "Binds the Doudizhu connection",
                              &Record::DDZ_BIND_PASSWORD, Kind::Text, true),
                  GameSetting("device-id-token", "Goes into the digest of Doudizhu's guest login",
                              &Record::DeviceIdEncryptToken, Kind::Text, true)},
      .publish = [] { return std::make_shared<Doudizhu>(); },
      .registerBoxes = RegisterBoxes,
  };
}

}  // namespace vorla::ddz
