/*
 * Shows the user's turn as a five-button pad inside a countdown ring and sends the chosen amount.
 * The pad object holds the amount and decides what each button means; Draw copies its state to the
 * widgets after a change. Up and down alter the amount, while right, left and center send and
 * close. Keypad keys trigger touches on the same buttons, so both kinds of input end in the same
 * click handlers. OnCreate has to run before OnShow, which uses the layout it loads.
 */
#include "app/dezhou/lobby/boxes/CountdownTimerDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/views/SeatEventsDZ.h"
#include "app/dezhou/lobby/table/views/TurnRingDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla::dz {
namespace {

constexpr float BELOW_MIDDLE = 171;
constexpr float TYPE_LIFT = 16;

}  // namespace

// The pad is built from the member because the parameter has already been moved from. This needs
// _arguments to be declared before _pad, since members are initialised in declaration order.
CountdownTimerDZ::CountdownTimerDZ(PadArgumentsDZ arguments)
    : _arguments(std::move(arguments)), _pad(_arguments.buttons) {}

void CountdownTimerDZ::OnCreate() {
  _layout = AddLayout("dezhou/csb_dz_operation.csb");
  _layout->setY(_layout->position().y - BELOW_MIDDLE);
  _chipText = _layout->find<Label>("Text_chip");
  _typeText = _layout->find<Label>("Text_type");
  // The resting height is saved before the first Draw, which may already lift the text. Read
  // later, it could include the lift.
  _typeY = _typeText->position().y;
  _layout->find<Widget>("Button_up")->onClick([this] { OnUpClick(); });
  _layout->find<Widget>("Button_down")->onClick([this] { OnDownClick(); });
  _layout->find<Widget>("Button_right")->onClick([this] { OnRightClick(); });
  _layout->find<Widget>("Button_left")->onClick([this] { OnLeftClick(); });
  _layout->find<Widget>("Button_center")->onClick([this] { OnCenterClick(); });
  Draw();
}

void CountdownTimerDZ::OnShow() {
  // With left set, the clock takes up a turn that is already running; otherwise only the full
  // length is given.
  const TurnClock clock(_arguments.length,
                        _arguments.left ? std::optional<double>(*_arguments.left) : std::nullopt);
  // The first callback holds its own copy of the table handle and tests it, as the table may be
  // gone by then. The second only closes the box and sends no bet.
  auto ring = create<TurnRingDZ>(
      "dezhou/table/dz_timeleft_player.png", clock,
      [table = _arguments.table] {
        if (!table) return;
        if (auto view = table->MyPlayerView()) view->CardJitterAni();
      },
      [this] { Close(); });
  ring->setPosition(_layout->find("Button_center")->position());
  // The order of -1 puts the ring behind the pad's buttons. Its position is set beforehand because
  // ring is empty after the move.
  _layout->addChild(std::move(ring), -1);
  AddCustomEvent(*this, TableEvent::CLOSECOUNTDOWNTIMER, [this] { Close(); });
  AddCustomEvent(*this, vorla::VorlaEvent::VORLAKEYPADRELEASED, [this] { _pad.OnKeyReleased(); });
  // The turn comes first: what covers the table goes.
  for (const BoxType type :
       {BoxDZ::GeneralTipsDZ.type, BoxDZ::PlayMenuHelpDZ.type, BoxDZ::PlayAddChipDZ.type,
        BOX_TYPE::MB_SHOP.type, BoxDZ::PlayMenuDZ.type, BoxDZ::UserInfoDZ.type}) {
    CloseBoxOfType(type);
  }
}

void CountdownTimerDZ::OnClose() {}

void CountdownTimerDZ::Draw() {
  using B = ActionPad::Button;
  const std::pair<B, const char*> buttons[] = {{B::Up, "Button_up"},
                                               {B::Down, "Button_down"},
                                               {B::Right, "Button_right"},
                                               {B::Left, "Button_left"},
                                               {B::Center, "Button_center"}};
  for (const auto& [button, name] : buttons) {
    auto widget = _layout->find<Widget>(name);
    widget->setEnabled(_pad.IsEnabled(button));
    widget->setOpacity(_pad.IsEnabled(button) ? OPAQUE : 128);
  }
  // An amount of 0 shows no text at all, and ResetTypeTextPos below then moves the type text up.
  _chipText->setText(_pad.ShownAmount() > 0 ? GetConversionAmount(_pad.ShownAmount()) : "");
  _typeText->setText(PadTypeText(_pad.Type()));
  _layout->find<Label>("Button_right/caption")->setText(PadTypeText(_pad.RightTitle()));
  ResetTypeTextPos();
}

void CountdownTimerDZ::ResetTypeTextPos() {
  // The height is always worked out from the saved _typeY and not from the current one, so
  // repeated draws do not push the text higher by 16 each time.
  _typeText->setY(_pad.ShownAmount() > 0 ? _typeY : _typeY + TYPE_LIFT);
}

void CountdownTimerDZ::Flash(float angle) {
  auto flash = _layout->find("Sprite_bg_sel");
  flash->setRotation(angle);
  flash->setVisible(true);
  // Cancels the hide still pending from an earlier flash. Without it, a second press 0.06 s after
  // the first would go dark after only 0.04 s.
  flash->stopAllActions();
  flash->runAction(act::sequence(act::delay(0.1), act::hide()));
}

void CountdownTimerDZ::OnUpClick() {
  Flash(90);
  // The pad's answer only decides whether the sound plays; the redraw follows in either case.
  if (_pad.OnUpClick()) AudioDZ::playEffect(AudioDZ::Effect::addchip_allin);
  Draw();
}

void CountdownTimerDZ::OnDownClick() {
  Flash(270);
  _pad.OnDownClick();
  Draw();
}

void CountdownTimerDZ::OnRightClick() {
  Flash(0);
  SendAndClose(_pad.RightAction());
}

void CountdownTimerDZ::OnLeftClick() {
  Flash(180);
  SendAndClose(_pad.LeftAction());
}

void CountdownTimerDZ::OnCenterClick() {
  SendAndClose(_pad.CenterAction());
}

// The message carries nothing but the amount, so the pad must express each of its actions as a
// number.
void CountdownTimerDZ::SendAndClose(Chips num) {
  G_GameNetworker->SendMsg(VorlaCommand::DZ_USER_BET, Json::object({{"num", num}}));
  Close();
}

void CountdownTimerDZ::Press(const char* name) {
  TouchTrigger::triggerTouchWithDelay(*_layout->find(name));
}

// The pad hears of the key before the touch is triggered, and of its release through the event
// registered in OnShow. The confirm, up and down keys skip this step, since their buttons do not
// step the amount.
void CountdownTimerDZ::OnKeypadLeft() {
  _pad.OnKeyDown();
  Press("Button_down");
}

void CountdownTimerDZ::OnKeypadRight() {
  _pad.OnKeyDown();
  Press("Button_up");
}

void CountdownTimerDZ::OnKeypadUp() {
  Press("Button_right");
}

void CountdownTimerDZ::OnKeypadDown() {
  Press("Button_left");
}

void CountdownTimerDZ::OnKeypadConfirm() {
  Press("Button_center");
}

}  // namespace vorla::dz
