#include "app/doudizhu/components/Popup.h"

#include "app/doudizhu/components/PopupOverlay.h"
#include "app/doudizhu/components/SceneComponents.h"
#include "app/lobby/common/Settings.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"

namespace vorla::ddz {
namespace {

constexpr Seconds PRESS_DELAY = 0.1;

bool isKeyHint(const Node& node) {
  return node.name() == "Sprite_ok" || node.name() == "Sprite_back" || node.name() == "Sprite_down";
}

}  // namespace

Popup::Popup(std::string_view layout) : _layout(addChild(loadLayout(layout))) {
  hideKeyHintsOnPhones(*_layout);
}

void Popup::close() {
  if (!isRunning()) return;
  Node* whole = dynamic_cast<PopupOverlay*>(parent()) ? parent() : this;
  whole->removeFromParent();
}

void Popup::press(const Handle<Node>& button) {
  G_Input->tapAfter(PRESS_DELAY, button->worldBox().center());
}

void Popup::onEnter() {
  const auto* overlay = dynamic_cast<PopupOverlay*>(parent());
  _keypad = acquireKeypad(*this, overlay && overlay->isTopmost());
}

void hideKeyHintsOnPhones(Node& layout) {
  if (G_Settings->IsTv()) return;
  if (isKeyHint(layout)) layout.setVisible(false);
  for (const auto& child : layout.children()) {
    hideKeyHintsOnPhones(*child);
  }
}

}  // namespace vorla::ddz
