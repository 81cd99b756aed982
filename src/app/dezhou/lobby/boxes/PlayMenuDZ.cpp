/*
 * Builds the table's menu and carries out the item picked from it. OnCreate makes six buttons that
 * report their number to OnItem, and the highlight handler moves one marker and recolours the
 * titles as the focus changes. OnItem acts directly, asks through GeneralTipsDZ, or opens another
 * box, and then closes the menu. The table is reached through a handle that is tested before use,
 * as it may go while the menu is open.
 */
#include "app/dezhou/lobby/boxes/PlayMenuDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/views/SeatEventsDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {
namespace {

// The order sets the item numbers: entry 0 is item 1, and OnItem's cases depend on it.
constexpr const char* ITEMS[] = {"Button_zhanqi", "Button_huanzhuo", "Button_chongzhi",
                                 "Button_buma",   "Button_paixing",  "Button_likai"};
constexpr Color LIGHT_BLUE{50, 200, 255};
constexpr Color NEAR_WHITE{240, 240, 240};

bool OnPhone() {
  return G_Settings->DEVICE_MODEL == DeviceModel::Mobile;
}

}  // namespace

void PlayMenuDZ::OnCreate() {
  auto selected = CreateCSBNodeWithAnimation("dezhou/csb_dz_menu_selected.csb", Playback::Loop);
  _layout = AddLayout("dezhou/csb_dz_menu.csb");
  // The order of -1 draws the marker beneath siblings that keep the default order.
  _selected = _layout->addChild(std::move(selected), -1);
  if (OnPhone()) {
    _layout->setScale(1.4F);
    _layout->setPosition(_layout->position() + Vec2{60, -80});
  }
  // This settles only the first button's title and icon; OnItem looks at the seat again when the
  // item is picked.
  const bool seated = _delegate && _delegate->MyPlayerView();
  auto first = _layout->find(ITEMS[0]);
  first->find<Label>("Text_title")->setText(seated ? "站起" : "坐下");
  first->find<Sprite>("Sprite_icon")
      ->setPicture(seated ? "dezhou/table/dz_buttonplay_icon1.png"
                          : "dezhou/table/dz_buttonplay_icon0.png");
  for (int i = 1; i <= 6; ++i) {
    _buttonList.push_back(AddButton(*_layout, ITEMS[i - 1], [this, i] { OnItem(i); }));
  }
  LinkColumn(_buttonList, Wrap::Around);
  // Called directly so that the marker and the colours are right before the focus first moves.
  OnHighlightButton(_buttonList.front());
}

void PlayMenuDZ::OnShow() {
  AudioDZ::playEffect(AudioDZ::Effect::click);
  // The shift is relative, so it adds to the phone's offset from OnCreate: 60 - 800 gives -740
  // across, and -80 + 290 gives 210 up.
  _layout->setPosition(_layout->position() + Vec2{-800, 290});
}

void PlayMenuDZ::OnClose() {
  if (_delegate) _delegate->_menuButton->setVisible(true);
}

void PlayMenuDZ::OnKeypadLeft() {
  AudioDZ::playEffect(AudioDZ::Effect::click);
}

void PlayMenuDZ::OnKeypadRight() {
  AudioDZ::playEffect(AudioDZ::Effect::click);
}

void PlayMenuDZ::OnHighlightButton(const Handle<Widget>& control) {
  // Every title is set again, so the one that loses the focus turns blue. With no control all of
  // them are blue and the marker stays where it was.
  for (const auto& button : _buttonList) {
    button->find<Label>("Text_title")->setTextColor(button == control ? NEAR_WHITE : LIGHT_BLUE);
  }
  if (control) _selected->setPosition(control->position());
}

void PlayMenuDZ::OnItem(int item) {
  if (OnPhone()) AudioDZ::playEffect(AudioDZ::Effect::click);
  const Handle<PlayLayerLobbyDZ> table = _delegate;
  if (!table) {
    Close();
    return;
  }
  // Read now rather than when the menu opened, since the user may have sat down or stood up in
  // between.
  const bool seated = static_cast<bool>(table->MyPlayerView());
  const bool confirm = table->MustConfirmLeaving();
  const auto ask = [](const char* state) {
    // The state must be one that GeneralTipsDZ::OnConfirmClick compares with, or its confirm would
    // only close the box.
    OpenBox(BoxDZ::GeneralTipsDZ, GeneralTipsRecordDZ{.msg = LEAVING_TEXT, .state = state});
  };
  bool leave = false;
  switch (item) {
    case 1:
      // Sitting down comes before the confirmation test, so it is never asked about.
      if (!seated) {
        G_GameNetworker->SendMsg(VorlaCommand::DZ_SIT_DOWN);
      } else if (confirm) {
        ask("zhanqi");
      } else {
        G_GameNetworker->SendMsg(VorlaCommand::DZ_STAND_UP);
      }
      break;
    case 2:
      if (confirm) {
        ask("huanzhuo");
      } else {
        G_GameNetworker->SendMsg(VorlaCommand::DZ_CHANGE_TABLE);
      }
      break;
    case 3: OpenBox(BOX_TYPE::MB_SHOP); break;
    case 4: OpenBox(BoxDZ::PlayAddChipDZ, table); break;
    case 5: OpenBox(BoxDZ::PlayMenuHelpDZ); break;
    case 6:
      if (confirm) {
        ask("likai");
      } else {
        leave = true;
      }
      break;
    default: break;
  }
  Close();
  // The event waits until the menu has been told to close; the flag is a local, so this step reads
  // nothing from the box.
  if (leave) DispatchCustomEvent(TableEvent::LIKAIPAIZHUO);
}

}  // namespace vorla::dz
