#include "app/doudizhu/standalone/scenes/ShellTableScene.h"

#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/standalone/ShellApp.h"

namespace vorla::ddz {

void ShellTableScene::OnCreate() {
  BaseScene::OnCreate();
  addSpriteFrames({"ui-common.plist", "ui-cards.plist", "ui-poker.plist", "ui-skinFemale.plist",
                   "ui-skinMale.plist"});
}

void ShellTableScene::onEnter() {
  // The table puts its own popups and keypad on the scene, so it is added once the scene runs.
  add<PokerScene>(_room, PokerScene::Kind::Contest);
  setWayOut([] { G_ShellApp->enterHallScene(); });
}

void ShellTableScene::onExit() {
  setWayOut({});
}

}  // namespace vorla::ddz
