/*
 * Lets the player choose between updating and skipping, by tap or by keys. Left and Right move the
 * selection, and Ok clicks the selected button, so both ways end in Choose.
 */
#include "app/views/dialogs/LoadingUpdateTips.h"

#include "app/lobby/common/view/Sounds.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla {
namespace {

constexpr const char* UPDATE = "Button_left";
constexpr const char* SKIP = "Button_right";

}  // namespace

void LoadingUpdateTips::OnCreate() {
  StartupDialog::OnCreate();
  if (_offer.text) find<Label>("Text_detail")->setText(*_offer.text);
  SetAction(UPDATE, [this] { Choose(Choice::Update); });
  SetAction(SKIP, [this] { Choose(Choice::Skip); });
  ListenForKeys([this](KeyName key) { return OnKey(key); });
  // Update is highlighted from the start, so that Ok has a button to click before any move.
  Select(Choice::Update);
}

bool LoadingUpdateTips::OnKey(KeyName key) {
  if (key == KeyName::Ok) {
    find<Widget>(_selected == Choice::Update ? UPDATE : SKIP)->click();
    return true;
  }
  if (key != KeyName::Left && key != KeyName::Right) return false;
  PlayMoveSound();
  Select(key == KeyName::Left ? Choice::Update : Choice::Skip);
  return true;
}

// Keeps `_selected` and the two highlights in step; change the selection only through here.
void LoadingUpdateTips::Select(Choice choice) {
  _selected = choice;
  find<Widget>(UPDATE)->setHighlighted(choice == Choice::Update);
  find<Widget>(SKIP)->setHighlighted(choice == Choice::Skip);
}

// The callbacks belong to this box, so the chosen one runs before the box is removed.
void LoadingUpdateTips::Choose(Choice choice) {
  choice == Choice::Update ? _offer.startDownload() : _offer.notDownload();
  removeFromParent();
}

}  // namespace vorla
