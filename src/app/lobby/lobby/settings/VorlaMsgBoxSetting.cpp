/*
 * Builds the settings box and swaps one of two pages into _pagePlace. TabBox calls the open
 * handlers registered in OnCreate; each handler creates its page, passes it to SetPassingPage and
 * then wires the key focus between the page's controls and the two selectors. Focus changes come
 * back through OnHighlightButton, which hands them on to the system page. The nodes looked up in
 * OnCreate must be stored before AddTabs, because the handlers use them.
 */
#include "app/lobby/lobby/settings/VorlaMsgBoxSetting.h"

#include "app/lobby/lobby/settings/VorlaMsgBoxSettingAccount.h"
#include "app/lobby/lobby/settings/VorlaMsgBoxSettingSystem.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxSetting::OnCreate() {
  const auto layout = AddLayout("csb_vl_setting.csb");
  BindCloseButton(*layout, "Button_back");
  const auto& version = G_VorlaAllData->GetUserData().GetUserInfo().version;
  // Without a version the label keeps the text that the layout gave it.
  if (version) layout->find<Label>("Text_version")->setText("版本号: " + *version);

  _pagePlace = layout->find("Node_page");
  _accountSelector = layout->find<Widget>("Button_account");
  _systemSelector = layout->find<Widget>("Button_system");
  AddTabs({{.selector = _accountSelector, .onOpen = [this] { OnSelAccountClick(); }},
           {.selector = _systemSelector, .onOpen = [this] { OnSelSystemClick(); }}});
}

void VorlaMsgBoxSetting::OnHighlightButton(const Handle<Widget>& control) {
  // The handle stays empty until the system tab is first opened, and the focus can move before
  // that.
  if (_systemTab) _systemTab->FollowFocus(control);
}

void VorlaMsgBoxSetting::OnSelAccountClick() {
  const auto tab = _pagePlace->addCentered(create<VorlaMsgBoxSettingAccount>(*this));
  SetPassingPage(tab);

  const auto& buttons = tab->GetButtons();
  for (const auto& button : buttons) {
    AddButton(button);
    // With two tabs, left and right both lead to the other selector.
    SetNeighbours(button, {.left = _systemSelector, .right = _systemSelector});
  }
  LinkColumn(buttons, Wrap::Around);
  // Needs the page's OnCreate to have run: it offers at least two buttons, so front() and back()
  // have something to return.
  SetNeighbours(_accountSelector, {.up = buttons.back(), .down = buttons.front()});
  LinkRow({_accountSelector, _systemSelector}, Wrap::Around);
}

void VorlaMsgBoxSetting::OnSelSystemClick() {
  _systemTab = _pagePlace->addCentered(create<VorlaMsgBoxSettingSystem>());
  SetPassingPage(_systemTab);

  // A step button is its own neighbour, and acts on taking the focus: each key press is one step.
  const auto addRow = [this](const VolumeRow& row, Handle<Widget> up, Handle<Widget> down) {
    for (const auto& control : {row.panel, row.stepDown, row.stepUp}) {
      AddButton(control, ButtonType::Selected);
      SetNeighbours(control, {.left = row.stepDown, .right = row.stepUp, .up = up, .down = down});
    }
  };
  const VolumeRow& music = _systemTab->GetMusicRow();
  const VolumeRow& effects = _systemTab->GetEffectRow();
  addRow(music, _systemSelector, effects.panel);
  // Two rows make a ring: up and down from the effects row both reach the music row.
  addRow(effects, music.panel, music.panel);
  SetNeighbours(_systemSelector, {.up = effects.panel, .down = music.panel});
  LinkRow({_accountSelector, _systemSelector}, Wrap::Around);
}

}  // namespace vorla
