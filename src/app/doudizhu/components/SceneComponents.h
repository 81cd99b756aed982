#pragma once

#include "app/doudizhu/components/PopupManager.h"

namespace vorla::ddz {

/// Gives the running scene a popup manager and a keypad dispatcher, in place of any that it has.
/// The popups go on `stage`, the table, so that the hall's boxes still cover them; on the scene
/// without one.
void attachSceneComponents(Handle<Node> stage = {});

/// Takes them away again, and every popup with them. It does nothing when there are none.
void detachSceneComponents();

bool hasSceneComponents();

/// A fault while the scene has none.
PopupManager& scenePopups();

/// The receiver holds the keypad until the subscription ends. Without a dispatcher it gets no keys.
[[nodiscard]] Subscription acquireKeypad(KeypadReceiver& receiver, bool topmost = false);

/// `openPopup<GeneralPurposeAlertController>({.topmost = true}, title, text)`
template <class T, class... Args>
Handle<T> openPopup(const PopupOptions& options, Args&&... args) {
  return scenePopups().createPopup(create<T>(std::forward<Args>(args)...), options);
}

/// The running scene's own child of that class, if it has one.
template <class T>
Handle<T> findOnScene() {
  const Handle<Node> scene = G_Director->runningScene();
  if (!scene) return {};
  for (const auto& child : scene->children()) {
    if (T* found = dynamic_cast<T*>(child.get())) return *found;
  }
  return {};
}

}  // namespace vorla::ddz
