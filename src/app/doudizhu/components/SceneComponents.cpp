/*
 * Adds the popup manager and the keypad dispatcher as direct children of the running scene and
 * finds them there again by class, so no pointer to either is kept and a change of scene leaves
 * nothing stale here.
 */
#include "app/doudizhu/components/SceneComponents.h"

#include "app/doudizhu/components/KeypadDispatcher.h"

namespace vorla::ddz {

void attachSceneComponents(Handle<Node> stage) {
  detachSceneComponents();
  G_Director->runningScene()->add<PopupManager>(std::move(stage));
  G_Director->runningScene()->add<KeypadDispatcher>();
}

void detachSceneComponents() {
  if (!hasSceneComponents()) return;
  // The popups hang on the stage or the scene, not under the manager, so they must be dismissed
  // while its list still exists.
  scenePopups().dismissAllPopup();
  scenePopups().removeFromParent();
  removeIfPresent(findOnScene<KeypadDispatcher>());
}

bool hasSceneComponents() {
  return static_cast<bool>(findOnScene<PopupManager>());
}

PopupManager& scenePopups() {
  const auto manager = findOnScene<PopupManager>();
  expect(static_cast<bool>(manager), "a table popup needs a table on the scene");
  return *manager;
}

Subscription acquireKeypad(KeypadReceiver& receiver, bool topmost) {
  const auto dispatcher = findOnScene<KeypadDispatcher>();
  return dispatcher ? dispatcher->acquireKeypad(receiver, topmost) : Subscription();
}

}  // namespace vorla::ddz
