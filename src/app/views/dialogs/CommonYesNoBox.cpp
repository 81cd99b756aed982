/*
 * Runs one layout as either an install question or a maintenance notice, chosen by whether the
 * content has a title. Taps and keys meet in the same button actions.
 */
#include "app/views/dialogs/CommonYesNoBox.h"

#include "app/lobby/common/Quit.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr Seconds FLASH_TIME = 0.1;
constexpr const char* OK = "Button_ok";
constexpr const char* CANCEL = "Button_cancle";

}  // namespace

void CommonYesNoBox::OnCreate() {
  StartupDialog::OnCreate();
  if (_content.text) find<Label>("Text_body")->setText(*_content.text);
  if (_content.title) BecomeNotice(*_content.title);
  SetAction(OK, [this] { OnOk(); });
  SetAction(CANCEL, [this] { StartQuitSequence(*this); });
  ListenForKeys([this](KeyName key) { return OnKey(key); });
}

// Turns the question into a notice by changing the title and icon, hiding the cancel button and
// moving OK to the middle of its parent.
void CommonYesNoBox::BecomeNotice(const std::string& title) {
  find<Label>("Text_title")->setText(title);
  find<Sprite>("Sprite_icon")->setPicture("update_maintenance.png");
  find(CANCEL)->setVisible(false);

  const auto ok = find<Button>(OK);
  ok->setCaption("确定");
  ok->setX(ok->parent()->size().center().x);
}

bool CommonYesNoBox::OnKey(KeyName key) const {
  if (key != KeyName::Ok && key != KeyName::Back) return false;
  // Keys click the buttons, so that they take the same path as a tap.
  find<Widget>(key == KeyName::Ok ? OK : CANCEL)->click();
  return true;
}

// The question stays open after OK, so the player can ask for the install again; the short
// highlight shows that the press was taken.
void CommonYesNoBox::OnOk() {
  if (_content.title) return StartQuitSequence(*this);
  const auto ok = find<Widget>(OK);
  ok->setHighlighted(true);
  after(FLASH_TIME, [ok] { ok->setHighlighted(false); });
  if (_content.onWantInstallApp) _content.onWantInstallApp();
}

}  // namespace vorla
