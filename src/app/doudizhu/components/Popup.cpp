/*
 * Loads a popup's layout, fits its key hints to the device, and ties the keypad to the popup's
 * time on the scene. The overlay must already be the parent when the popup enters, because
 * `onEnter` looks there for a `PopupOverlay` to learn whether the hold is topmost; `close` and
 * `passesMenuOn` look there too.
 */
#include "app/doudizhu/components/Popup.h"

#include <algorithm>

#include "app/doudizhu/components/PopupOverlay.h"
#include "app/doudizhu/components/SceneComponents.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

// `lightOkButton` takes the first entry as the OK hint, so that one has to stay first.
constexpr std::string_view KEY_HINTS[] = {"Sprite_ok", "Sprite_back", "Sprite_down", "Sprite_left",
                                          "Sprite_right"};

bool isKeyHint(const Node& node) {
  return std::ranges::find(KEY_HINTS, node.name()) != std::end(KEY_HINTS);
}

// `button` is the nearest widget on the way down, the node itself included. It is passed by value,
// so one branch does not affect its siblings. A hint with no widget at or above it lights nothing.
void lightOkButton(Node& node, Widget* button) {
  if (auto* widget = dynamic_cast<Widget*>(&node)) button = widget;
  if (button && node.name() == KEY_HINTS[0]) button->setHighlighted(true);
  for (const auto& child : node.children()) {
    lightOkButton(*child, button);
  }
}

}  // namespace

Popup::Popup(std::string_view layout) : _layout(addChild(loadLayout(layout))) {
  hideKeyHintsOnPhones(*_layout);
  lightOkButtonOnTv(*_layout);
}

void Popup::close() {
  if (!isRunning()) return;
  // Removing the popup alone would leave its overlay behind on the table.
  Node* whole = dynamic_cast<PopupOverlay*>(parent()) ? parent() : this;
  whole->removeFromParent();
}

bool Popup::passesMenuOn() const {
  const auto* overlay = dynamic_cast<const PopupOverlay*>(parent());
  return overlay && !overlay->isTopmost() && overlay->leavesTableInSight();
}

void Popup::press(const Handle<Node>& button) {
  TouchTrigger::triggerTouchWithDelay(*button);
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

void lightOkButtonOnTv(Node& layout) {
  if (G_Settings->IsTv()) lightOkButton(layout, nullptr);
}

}  // namespace vorla::ddz
