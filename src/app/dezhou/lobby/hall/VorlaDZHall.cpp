/*
 * Runs the hall's screen: its buttons slide in when it is shown, and slide out before the room
 * screen or the exit takes over. Clicks pass through Choose, which records the choice and refuses
 * it while _lock is set for a slide out. The focus look is kept as two flags, and ShowLook
 * combines them into either the two frames or the help button's own highlight. Leaving takes two
 * steps: a confirmed exit sends a command, and ExitGames runs when the DZ_EXIT_GAME event arrives.
 */
#include "app/dezhou/lobby/hall/VorlaDZHall.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Storage.h"

namespace vorla::dz {
namespace {

namespace Code = VorlaCommand;

constexpr std::string_view NEWBIE_KEY = "dz_hall_newbee";
constexpr Seconds STAGGER = 0.1;

/// The buttons slide in from the right and out to it, one after another.
void Slide(Node& node, float dx, Seconds after, bool in) {
  // The move and the fade run together after the delay. The third button waits 0.2 seconds and
  // slides for 0.25, so a whole slide ends at 0.45.
  node.runAction(act::sequence(
      act::delay(after), act::spawn(act::moveBy(VorlaDZHall::SLIDE_TIME, {dx, 0}, Ease::out()),
                                    in ? act::fadeIn(VorlaDZHall::SLIDE_TIME)
                                       : act::fadeOut(VorlaDZHall::SLIDE_TIME))));
}

void Fade(Node& node, bool in) {
  node.runAction(in ? act::fadeIn(VorlaDZHall::SLIDE_TIME) : act::fadeOut(VorlaDZHall::SLIDE_TIME));
}

}  // namespace

VorlaDZHall::VorlaDZHall(VorlaModuleMgr& moduleMgr, Delegate delegate, bool isSend)
    : VorlaModuleLayer(moduleMgr), _delegate(std::move(delegate)), _isSend(isSend) {}

void VorlaDZHall::OnCreate() {
  const auto layout = AddLayout("dezhou/csb_dz_hall.csb");
  _csbSel2 = layout->addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_buttonhall_selected2.csb"));
  _quickStartButton = AddButton(*layout, "Button_quick_start", [this] { OnQuickStartClick(); });
  _chooseRoomButton = AddButton(*layout, "Button_choose_room", [this] { OnChooseRoomClick(); });
  _exitButton = AddButton(*layout, "Button_exit", [this] { OnExitClick(); });
  _helpButton = AddButton(*layout, "Button_help", [this] { OnHelpClick(); });
  _csbSel1 = layout->addChild(
      CreateCSBNodeWithAnimation("dezhou/csb_dz_buttonhall_selected1.csb", Playback::Loop));
  // One frame lies behind the buttons and the other in front of them.
  _csbSel2->setZOrder(-1);
  _csbSel1->setZOrder(1);
  _csbSel1->setName("Sprite_selected1");
  _csbSel2->setName("Sprite_selected2");

  for (const auto& button : {_quickStartButton, _chooseRoomButton, _exitButton}) {
    // The buttons wait 550 to the right, unseen; ShowBtnAni moves them back by the same SLIDE, so
    // the two must stay equal.
    button->setX(button->position().x + SLIDE);
    button->setOpacity(0);
  }
  _helpButton->setOpacity(0);
  LinkColumn({_quickStartButton, _chooseRoomButton, _exitButton, _helpButton}, Wrap::Around);
  // This must follow the shift above: the frames take the button's shifted position and then slide
  // in along with it.
  OnHighlightButton(_quickStartButton);
}

void VorlaDZHall::OnShow() {
  G_Audio->playMusic("dezhou/sound/game.mp3");
  ShowBtnAni();
  AddCustomEvent(*this, vorla::VorlaEvent::GOLD_NOT_ENOUGH,
                 [] { OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH); });
  AddCustomEvent(*this, vorla::VorlaEvent::GET_ACTIVITY_TYPE,
                 [](const std::vector<ActivityEntry>& activities) {
                   if (activities.empty()) {
                     OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = "活动暂未开放，敬请期待！"});
                   } else {
                     OpenBox(BOX_TYPE::MB_ACTIVITY_TYPE, activities);
                   }
                 });
  // Exit is carried out here, not in OnExitClick, whose confirmation only sends the command.
  AddCustomEvent(*this, VorlaEvent::DZ_EXIT_GAME, [this] { ExitGames(); });
  CloseBoxOfType(BoxesDZ::CountdownTimerDZ);

  Settings& settings = *G_Settings;
  // A key that was never stored reads as 0, so the guide is offered until another value is stored,
  // but not on an automatic entry.
  const bool offer = G_Storage->getInteger(NEWBIE_KEY, 0) == 0 && !settings.GLOBAL_AUTODZ;
  if (offer && G_VorlaMsgBoxDefine->IsRegistered(BoxesDZ::NewbieGuideTipDZ)) {
    OpenBox(BoxesDZ::NewbieGuideTipDZ);
  }
  // The exchange reads and clears the flag in one step, so one request gives one automatic entry.
  // That entry also takes the place of announcing the hall.
  if (std::exchange(settings.GLOBAL_AUTODZ, false)) {
    G_GameNetworker->SendMsg(Code::DZ_FAST_ENTER, Json::object({{"is_auto_enter", 1}}));
  } else if (_isSend) {
    G_GameNetworker->SendMsg(Code::DZ_ENTER_DEZHOU_HALL);
  }
}

void VorlaDZHall::ShowBtnAni() {
  Slide(*_quickStartButton, -SLIDE, 0, true);
  Slide(*_chooseRoomButton, -SLIDE, STAGGER, true);
  Slide(*_exitButton, -SLIDE, 2 * STAGGER, true);
  // They stand on the quick-start button, which starts off to the right.
  for (const auto& sel : {_csbSel1, _csbSel2}) {
    Slide(*sel, -SLIDE, 0, true);
  }
  Fade(*_helpButton, true);
}

void VorlaDZHall::HideBtnAni() {
  Slide(*_quickStartButton, SLIDE, 0, false);
  Slide(*_chooseRoomButton, SLIDE, STAGGER, false);
  Slide(*_exitButton, SLIDE, 2 * STAGGER, false);
  Fade(*_helpButton, false);
  // With help chosen the frames are already hidden, so they are not slid out.
  if (_selectIndex == Choice::Help) return;
  // The frames leave with the button they stand on: QuickStart is 2 and waits 0, ChooseRoom is 3
  // and waits 0.1, and Exit is 4 and waits 0.2 seconds.
  const Seconds after = STAGGER * (static_cast<int>(_selectIndex) - 2);
  for (const auto& sel : {_csbSel1, _csbSel2}) {
    Slide(*sel, SLIDE, after, false);
  }
}

void VorlaDZHall::OnHighlightButton(const Handle<Widget>& button) {
  // The first button has the focus before the others are there.
  if (!_helpButton || !_csbSel1) return;
  // On help the frames keep their last position and are only hidden by ShowLook.
  _lookOnHelp = button == _helpButton;
  if (!_lookOnHelp) {
    for (const auto& sel : {_csbSel1, _csbSel2}) {
      sel->setPosition(button->position());
    }
  }
  ShowLook();
}

void VorlaDZHall::OnFocusShown(bool shown) {
  // The flag is stored even before the buttons exist, so a later ShowLook still takes it into
  // account.
  _covered = !shown;
  if (_helpButton && _csbSel1) ShowLook();
}

void VorlaDZHall::ShowLook() {
  _helpButton->setHighlighted(_lookOnHelp && !_covered);
  for (const auto& sel : {_csbSel1, _csbSel2}) {
    sel->setVisible(!_lookOnHelp && !_covered);
  }
}

// Returns whether the click may go on. The sound and _selectIndex come before the lock is tested,
// so a refused click still changes the recorded choice.
bool VorlaDZHall::Choose(Choice choice, const Handle<Widget>& button) {
  if (!G_Settings->IsTv()) AudioDZ::playEffect(AudioDZ::Effect::click);
  _selectIndex = choice;
  if (_lock) return false;
  OnHighlightButton(button);
  return true;
}

void VorlaDZHall::OnQuickStartClick() {
  if (Choose(Choice::QuickStart, _quickStartButton)) {
    G_GameNetworker->SendMsg(Code::DZ_FAST_ENTER);
  }
}

void VorlaDZHall::OnChooseRoomClick() {
  if (!Choose(Choice::ChooseRoom, _chooseRoomButton)) return;
  // The lock covers the half second before the rooms appear, which leaves time for the 0.45 second
  // slide. It is released before the callback, so the hall takes clicks again if it is shown
  // later.
  _lock = true;
  HideBtnAni();
  after(ROOMS_DELAY, [this] {
    _lock = false;
    _delegate.rooms();
  });
}

void VorlaDZHall::OnExitClick() {
  if (!Choose(Choice::Exit, _exitButton)) return;
  OpenBox(BoxesDZ::ExitRetainDZ, [] { G_GameNetworker->SendMsg(Code::DZ_EXIT_GAME); });
}

void VorlaDZHall::OnHelpClick() {
  if (Choose(Choice::Help, _helpButton)) OpenBox(BoxesDZ::HallHelpDZ);
}

void VorlaDZHall::ExitGames() {
  // Unlike the way to the rooms, nothing here releases the lock, as the module is changed at the
  // end.
  _lock = true;
  HideBtnAni();
  // The game's number is copied into the callback, which therefore needs nothing from the hall
  // when it runs.
  after(EXIT_DELAY, [gtype = _delegate.gtype] {
    GetDZData().OnClear();
    G_VorlaNetworkMgr->SendMsg(vorla::VorlaCommand::EXIT_GAME, Json::object({{"gtype", gtype}}),
                               false);
    G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::GAME);
    if (G_Settings->VORLA_IS_NEW_USER) {
      G_VorlaNetworkMgr->SendMsg(vorla::VorlaCommand::ROTARY_TABLE, Json::object(), false);
    }
    G_GameNetworker->Disconnect();
  });
}

}  // namespace vorla::dz
