/*
 * Drives the phone's betting buttons, raise slider and automatic actions. On the user's turn
 * MobileOperation stores a fresh PhoneActions built from the turn's data, which decides what each
 * button shows and what a press means; the code here draws the answer and sends the bet. A press
 * yields an amount to send, a request to open the slider, or neither. The automatic actions work
 * apart from this, as three ticks of which at most one is left on after a press, each reported to
 * the server as a number.
 */
#include "app/dezhou/lobby/table/live/LiveTurnControlsDZ.h"

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/table/views/ButtonGroupDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Stack.h"

namespace vorla::dz {
namespace {

constexpr int GREYED = 128;

// Each button starts hidden, and only the turn or the automatic actions bring it out.
Handle<Widget> Wire(Node& layout, const std::string& name, std::function<void()> action) {
  auto button = layout.find<Widget>(name);
  button->onClick(std::move(action));
  button->setVisible(false);
  return button;
}

void Show(const Node& parent, const char* name, bool shown) {
  parent.find(name)->setVisible(shown);
}

// Callers set texts and visible parts first and lay out last, so that the group is arranged with
// its final contents.
void LayOut(const Handle<Widget>& button) {
  LayOutGroup(*button->find("group"), button->size().width - 16);
}

Label& LabelOf(const Node& parent, const char* name) {
  return *parent.find<Label>(name);
}

}  // namespace

// The handlers hold this object's address, so it has to live as long as the layout can still
// report clicks.
PhoneTurnControlsDZ::PhoneTurnControlsDZ(Node& layout) {
  _mRaiseButton = Wire(layout, "Button_m_raise", [this] { OnMRaiseClick(); });
  _mCallButton = Wire(layout, "Button_m_call", [this] { OnMCallClick(); });
  _mFoldButton = Wire(layout, "Button_m_fold", [this] { OnMFoldClick(); });
  // Buttons are numbered from 1 in the layout and in the click handler, but from 0 in the array.
  for (int i = 1; i <= 3; ++i) {
    _mRapidBetButtons[static_cast<std::size_t>(i - 1)] =
        Wire(layout, "Button_m_rapid_bet_" + std::to_string(i), [this, i] { OnMRapidBetClick(i); });
  }
  _raiseBgSprite = layout.find("Sprite_raise_bg");
  _raiseBgSprite->setVisible(false);
  // The raise button and the slider are put one layer above the background, which would otherwise
  // be able to cover them.
  _raiseBgSprite->setZOrder(6);
  _mRaiseButton->setZOrder(7);
  _chipsSlider = layout.find<Slider>("Slider_raise");
  _chipsSlider->setZOrder(7);
  _chipsSlider->setPosition(_raiseBgSprite->position() + Vec2{0, 28});
  _chipsSlider->setRotation(270);
  // Set before the handler is attached, so this first value does not reach ChipsSliderValue.
  _chipsSlider->setValue(0);
  _chipsSlider->setVisible(false);
  _chipsSlider->onChange([this](float value) { ChipsSliderValue(value); });
  _autoCheckorfoldBtn =
      Wire(layout, "Button_auto_checkorfold", [this] { OnAutoCheckOrFoldClick(); });
  _autoCheckBtn = Wire(layout, "Button_auto_check", [this] { OnAutoCheckClick(); });
  _autoCallAllBtn = Wire(layout, "Button_auto_call_all", [this] { OnAutoCallAllClick(); });
  _autoCheckorfoldHook = _autoCheckorfoldBtn->find("Sprite_hook");
  _autoCheckHook = _autoCheckBtn->find("Sprite_hook");
  _autoCallAllHook = _autoCallAllBtn->find("Sprite_hook");
  for (const auto& hook : {_autoCheckorfoldHook, _autoCheckHook, _autoCallAllHook}) {
    hook->setVisible(false);
  }
}

bool PhoneTurnControlsDZ::OnMyTurn(const TurnButtonsDZ& buttons, std::optional<int> /*left*/) {
  MobileOperation(buttons);
  return true;
}

// Without automatic actions nothing is touched here; taking buttons away is left to HideAll.
void PhoneTurnControlsDZ::OnOthersTurn(const std::optional<AutoActionViewDZ>& autoActions) {
  if (autoActions) ShowMobileAutoButton(*autoActions);
}

void PhoneTurnControlsDZ::HideAll() {
  HideMobileOperation();
  HideMobileAutoButton();
}

void PhoneTurnControlsDZ::SetEnabled(const Handle<Widget>& button, bool enabled) {
  button->setEnabled(enabled);
  button->setOpacity(enabled ? OPAQUE : GREYED);
}

void PhoneTurnControlsDZ::ShowMobileOperation() {
  for (const auto& button : {_mRaiseButton, _mCallButton, _mFoldButton, _mRapidBetButtons[0],
                             _mRapidBetButtons[1], _mRapidBetButtons[2]}) {
    button->setVisible(true);
    SetEnabled(button, true);
  }
}

// Closes the slider along with the buttons and clears _sliderShown, after which ChipsSliderValue
// ignores any further change.
void PhoneTurnControlsDZ::HideMobileOperation() {
  for (const auto& button : {_mRaiseButton, _mCallButton, _mFoldButton, _mRapidBetButtons[0],
                             _mRapidBetButtons[1], _mRapidBetButtons[2]}) {
    button->setVisible(false);
  }
  _raiseBgSprite->setVisible(false);
  _chipsSlider->setVisible(false);
  _sliderShown = false;
}

void PhoneTurnControlsDZ::MobileOperation(const TurnButtonsDZ& buttons) {
  // Has to come first, because it enables every button, and the calls below then grey out those
  // that this turn does not allow.
  ShowMobileOperation();
  _actions = PhoneActions(buttons);
  // One button serves for both: either the check picture alone, or the call picture with its
  // amount.
  Show(*_mCallButton, "Sprite_check", _actions.CallShowsCheck());
  Show(*_mCallButton, "Sprite_call", !_actions.CallShowsCheck());
  Show(*_mCallButton, "AtlasLabel_call", !_actions.CallShowsCheck());
  LabelOf(*_mCallButton, "AtlasLabel_call").setText(GetConversionAmount(_actions.CallAmount()));
  SetEnabled(_mCallButton, _actions.CallEnabled());
  LayOut(_mCallButton);
  SetEnabled(_mFoldButton, _actions.FoldEnabled());
  DrawRaiseFace();
  for (std::size_t i = 0; i < 3; ++i) {
    const PhoneActions::QuickBet& bet = _actions.QuickBets()[i];
    const Handle<Widget>& button = _mRapidBetButtons[i];
    LabelOf(*button, "AtlasLabel_num").setText(bet.name);
    Show(*button, "Sprite_X", bet.timesSign);
    button->find<Sprite>("Sprite_text")
        ->setPicture(bet.bigBlindPicture ? "dezhou/play/dz_play_big_blind.png"
                                         : "dezhou/play/dz_play_pool.png");
    SetEnabled(button, bet.enabled);
    LayOut(button);
  }
}

void PhoneTurnControlsDZ::DrawRaiseFace() {
  using Face = PhoneActions::RaiseFace;
  // Cap shows its text together with the amount, Amount the number alone. Nothing shares the
  // picture of Raise, and whether the button can be pressed is decided separately by RaiseEnabled.
  const Face face = _actions.Face();
  Show(*_mRaiseButton, "Sprite_raise", face == Face::Raise || face == Face::Nothing);
  Show(*_mRaiseButton, "Sprite_allin", face == Face::Allin);
  Show(*_mRaiseButton, "Text_curMaxBet", face == Face::Cap);
  Show(*_mRaiseButton, "AtlasLabel_raise", face == Face::Amount || face == Face::Cap);
  LabelOf(*_mRaiseButton, "AtlasLabel_raise").setText(GetConversionAmount(_actions.RaiseAmount()));
  SetEnabled(_mRaiseButton, _actions.RaiseEnabled());
  LayOut(_mRaiseButton);
}

// Hides the buttons straight after sending, without waiting for an answer, so that a second tap
// does not send another bet for the same turn.
void PhoneTurnControlsDZ::Send(Chips num) {
  G_GameNetworker->SendMsg(VorlaCommand::DZ_USER_BET, Json::object({{"num", num}}));
  HideMobileOperation();
}

void PhoneTurnControlsDZ::OnMRaiseClick() {
  const PhoneActions::Press press = _actions.OnMRaiseClick();
  // The press may open the slider instead of betting; the buttons then stay, and the face is drawn
  // again because its meaning has changed.
  if (press.openSlider) {
    _raiseBgSprite->setVisible(true);
    _chipsSlider->setVisible(true);
    // Set before the value, so that a change reported by setValue already passes the test in
    // ChipsSliderValue.
    _sliderShown = true;
    _chipsSlider->setValue(0);
    DrawRaiseFace();
  }
  if (press.send) Send(*press.send);
}

void PhoneTurnControlsDZ::ChipsSliderValue(float percent) {
  // Slider changes count only while the slider is open and the current actions have a use for it.
  if (!_sliderShown || !_actions.SliderWorks()) return;
  _actions.ChipsSliderValue(percent);
  DrawRaiseFace();
}

void PhoneTurnControlsDZ::OnMCallClick() {
  // With no amount in the press nothing is sent and the buttons remain.
  if (const auto press = _actions.OnMCallClick(); press.send) Send(*press.send);
}

void PhoneTurnControlsDZ::OnMFoldClick() {
  if (const auto press = _actions.OnMFoldClick(); press.send) Send(*press.send);
}

void PhoneTurnControlsDZ::OnMRapidBetClick(int index) {
  if (const auto press = _actions.OnMRapidBetClick(index); press.send) Send(*press.send);
}

// Shows the offered actions with the ticks given by the view. Actions that are not offered are
// left as they were, not hidden.
void PhoneTurnControlsDZ::ShowMobileAutoButton(const AutoActionViewDZ& view) {
  if (view.check_or_fold.is_visible) {
    _autoCheckorfoldBtn->setVisible(true);
    _autoCheckorfoldHook->setVisible(view.check_or_fold.is_select);
  }
  // Check and call share one button in two forms. The visibility of its group is more than looks:
  // OnAutoCheckClick reads it to tell which form was pressed.
  const auto checkForm = [this](bool call) {
    _autoCheckBtn->setVisible(true);
    Show(*_autoCheckBtn, "Sprite_text", !call);
    Show(*_autoCheckBtn, "group", call);
  };
  if (view.auto_check.is_visible) {
    checkForm(false);
    _autoCheckHook->setVisible(view.auto_check.is_select);
  }
  // Handled after the plain check, so the call form prevails if both are offered.
  if (view.auto_call.is_visible) {
    checkForm(true);
    LabelOf(*_autoCheckBtn, "AtlasLabel_call").setText(GetConversionAmount(view.auto_call.num));
    LayOutGroup(*_autoCheckBtn->find("group"), _autoCheckBtn->size().width - 59);
    _autoCheckHook->setVisible(view.auto_call.is_select);
  }
  if (view.follow_any_note.is_visible) {
    _autoCallAllBtn->setVisible(true);
    _autoCallAllHook->setVisible(view.follow_any_note.is_select);
  }
}

void PhoneTurnControlsDZ::HideMobileAutoButton() {
  for (const auto& button : {_autoCheckorfoldBtn, _autoCheckBtn, _autoCallAllBtn}) {
    button->setVisible(false);
  }
}

// Makes the three ticks exclusive and lets a second press take a tick back. With check ticked,
// pressing the call-all button clears that tick and sends 4; pressing it again clears its own and
// sends 0.
void PhoneTurnControlsDZ::Tick(const Handle<Node>& hook, int code) {
  for (const auto& other : {_autoCheckorfoldHook, _autoCheckHook, _autoCallAllHook}) {
    if (!(other == hook)) other->setVisible(false);
  }
  // Read before the hook is changed, since the hook's visibility is the only record of the choice
  // here.
  const bool ticked = !hook->isVisible();
  hook->setVisible(ticked);
  G_GameNetworker->SendMsg(VorlaCommand::DZ_NOTICE_AUTO_OUT_CARD,
                           Json::object({{"opt", ticked ? code : 0}}), false);
}

void PhoneTurnControlsDZ::OnAutoCheckOrFoldClick() {
  Tick(_autoCheckorfoldHook, 1);
}

void PhoneTurnControlsDZ::OnAutoCheckClick() {
  // Sends 3 while the button shows its call form and 2 while it shows plain check.
  Tick(_autoCheckHook, _autoCheckBtn->find("group")->isVisible() ? 3 : 2);
}

void PhoneTurnControlsDZ::OnAutoCallAllClick() {
  Tick(_autoCallAllHook, 4);
}

}  // namespace vorla::dz
