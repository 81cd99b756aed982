#include "app/doudizhu/standalone/scenes/ShellTableScene.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/PokerMenuController.h"
#include "app/doudizhu/standalone/controllers/PokerTalkController.h"

namespace vorla::ddz {

void ShellTableScene::OnCreate() {
  BaseScene::OnCreate();
  addSpriteFrames({"ui-common.plist", "ui-cards.plist", "ui-poker.plist", "ui-skinFemale.plist",
                   "ui-skinMale.plist"});
}

void ShellTableScene::onEnter() {
  // The table puts its own popups and keypad on the scene, so it is added once the scene runs.
  setWayOut([] { G_ShellApp->enterHallScene(); });
  const auto poker = add<PokerScene>(_room, PokerScene::Kind::Contest);
  addMenu(*poker, *poker->layer());
}

void ShellTableScene::onExit() {
  setWayOut({});
}

void ShellTableScene::addMenu(Node& stage, PokerLayerController& table) {
  // It waits above the top edge, and slides down into view.
  auto created = create<PokerMenuController>(table.tableModel());
  created->setPosition({DESIGN_RESOLUTION.width / 2, DESIGN_RESOLUTION.height});
  const auto menu = stage.addChild(std::move(created), AppConfig::PopupStartZOrder - 1);
  menu->keep(menu->events.connect([table = Handle(table)](PokerMenuEvent event, auto /*state*/) {
    if (table) handleMenu(event, *table);
  }));
  menu->keep(table.tableModel().CHANGE_STATE_EVENT.connect(
      [menu](TableState /*from*/, TableState to) { menu->resetUI(to); }));
  // The menu button closes it again, for a player without a remote.
  table.setMenuHandler([menu] {
    if (menu->isInView()) {
      menu->onKeypadMenu();
    } else {
      menu->takeControl();
    }
  });
}

void ShellTableScene::handleMenu(PokerMenuEvent event, PokerLayerController& table) {
  switch (event) {
    case PokerMenuEvent::WANT_SHOW_TALK:
      openPopup<PokerTalkController>({.topmost = true, .nooverlay = true});
      return;
    case PokerMenuEvent::WANT_SHOW_CHANGETABLE: return table.handleDisplayChangetable();
    case PokerMenuEvent::WANT_SHOW_QUIT: return table.handleDisplayQuit();
    // The table does nothing for these.
    case PokerMenuEvent::WANT_SHOW_HANGUP:
    case PokerMenuEvent::WANT_SHOW_SET:
    case PokerMenuEvent::WANT_RELEASE_CONTROL: return;
  }
}

}  // namespace vorla::ddz
