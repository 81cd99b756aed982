/*
 * Runs the fruit machine's board, from bets through the spin to the payout. Clicks change the
 * model or send a request; replies update the model and start the light, which calls back with
 * wins and the end of the spin. A win must be merged into the balance before new bets are taken,
 * so the betting and confirm paths check for one first. The lock covers both the spin and the
 * count-up, while two pending flags cover the wait for the server. In Auto mode the end of one
 * round triggers the next.
 */
#include "app/minigames/fruit/FruitMachineCore.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/FruitBoard.h"
#include "app/minigames/fruit/MarqueeSGJ.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr Color BACKDROP{20, 21, 26};
constexpr Seconds FLASH_TIME = 0.1;
constexpr Seconds SPIN_END_PAUSE = 1;
constexpr Seconds JINGLE_PAUSE = 1;
constexpr Seconds AUTO_CONFIRM_PAUSE = 0.5;
constexpr Seconds COUNT_UP_PERIOD = 0.01;
constexpr int LONG_JINGLE_FROM = 4;
constexpr std::string_view SHORT_JINGLES[] = {
    "fruitMachine/music/bg_short_1.mp3", "fruitMachine/music/bg_short_2.mp3",
    "fruitMachine/music/bg_short_3.mp3", "fruitMachine/music/bg_short_4.mp3"};
constexpr std::string_view LONG_JINGLES[] = {
    "fruitMachine/music/bg_long_1.mp3", "fruitMachine/music/bg_long_2.mp3",
    "fruitMachine/music/bg_long_3.mp3", "fruitMachine/music/bg_long_4.mp3",
    "fruitMachine/music/bg_long_5.mp3", "fruitMachine/music/bg_long_6.mp3",
    "fruitMachine/music/bg_long_7.mp3", "fruitMachine/music/bg_long_8.mp3",
    "fruitMachine/music/bg_long_9.mp3", "fruitMachine/music/bg_long_10.mp3",
    "fruitMachine/music/bg_long_11.mp3"};
// A bet on the whole board puts one unit on each area.
constexpr int UNITS_FOR_ALL = AREA_COUNT;
constexpr int MARQUEE_Z = 6;
constexpr Vec2 TV_MARQUEE_AT{960, 1025};
constexpr float PHONE_MARQUEE_RISE = 660;

/// The sound of each bonus type's result; an empty one sounds nothing.
constexpr std::string_view BONUS_SOUNDS[] = {
    "",
    "fruitMachine/music/dasanyuan.mp3",
    "fruitMachine/music/xiaosanyuan.mp3",
    "fruitMachine/music/dasixi.mp3",
    "fruitMachine/music/xiaosixi.mp3",
    "",
    "fruitMachine/music/liuliudashun.mp3",
    "fruitMachine/music/tiannvsanhua.mp3",
    "fruitMachine/music/tianlongbabu.mp3",
    "fruitMachine/music/jiulianbaodeng.mp3",
    "fruitMachine/music/zonghengsihai.mp3",
    "",
    "fruitMachine/music/damanguan.mp3",
};
// This is also the last index of BONUS_SOUNDS, and PrizeResult relies on it as the bound for
// reading that table.
constexpr int LAST_BLINKING_TYPE = 12;

void StopMusic() {
  if (!G_Audio->music().empty()) G_Audio->stopMusic();
}

// The picture is chosen by the mode's numeric value, so renumbering ConfirmMode would change the
// captions.
std::string Caption(ConfirmMode mode) {
  return fmt::format("fruitMachine/fm_buttongoname_{}.png", static_cast<int>(mode));
}

}  // namespace

// The board is built first because the later steps write to widgets found there. The listeners are
// in place before the exchange is requested, so its reply finds a handler. The request offers the
// user's whole gold; with none, nothing is sent.
void FruitMachineCore::OnCreate() {
  BuildBoard();
  _light.Halt();
  _light.initUIAnimation();
  ListenToReplies();
  ShowModel();
  HighlightSelected();
  SetMode(ConfirmMode::Ready);
  if (const auto gold = G_VorlaAllData->GetUserData().GetGold(); gold > 0) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GOLD_EXCHANGE_GAME_CURRENCY,
                               Json::object({{"gold", gold}}));
  }
}

void FruitMachineCore::BuildBoard() {
  const Size surface =
      IsPhone() ? Size{DESIGN_RESOLUTION.height, DESIGN_RESOLUTION.width} : DESIGN_RESOLUTION;
  setSize(surface);
  // The phone is held upright, so its box turns a quarter about its centre.
  if (IsPhone()) setRotation(-90);
  _blackMask->setSize(surface);
  addCentered(create<ColorLayer>(BACKDROP, OPAQUE, surface));
  _layout = AddLayout(LayoutFile());

  const auto button = [this](std::string_view name) { return _layout->find<Button>(name); };
  _confirmButton = button("btnConfirm");
  _confirmButton->onClick([this] { OnConfirmClick(); });
  _closeButton = button("btnClose");
  _closeButton->onClick([this] { OnCloseClick(); });
  _menuButton = button("btnMenu");
  _menuButton->onClick([this] { OnMenuClick(); });
  _allButton = button("btnAll");
  _singleButton = button("btnSingle");
  // This click merely flashes the button; no bet is placed here.
  _singleButton->onClick([this] { Flash(_singleButton); });
  // Areas count from 1 and the arrays from 0. Taking the names from FruitAreas keeps button,
  // counter and bet slot of an area at one index.
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const auto& names = FruitAreas()[area - 1];
    _selBettingList[area - 1] = button(names.button);
    _bettingNumList[area - 1] = _layout->find<DigitLabel>(names.counter);
  }
  _lamps.Take(*_layout);
  _allGameCurrency = _layout->find<DigitLabel>("AtlasLabel_balance");
  _winGameCurrency = _layout->find<DigitLabel>("AtlasLabel_round");
  _btnNameSprite = _layout->find<Sprite>("Sprite_btnName");
}

void FruitMachineCore::ListenToReplies() {
  AddCustomEvent(*this, VorlaEvent::GOLD_EXCHANGE_GAME_CURRENCY,
                 [this](const Json& result) { OnExchangeReply(GameCurrencyReply::From(result)); });
  AddCustomEvent(*this, VorlaEvent::FRUIT_MACHINE_START, [this](const Json& result) {
    OnStartReply(FruitMachineStartReply::From(result));
  });
  AddCustomEvent(*this, VorlaEvent::MERGE_GAME_CURRENCY,
                 [this](const Json& result) { OnMergeReply(GameCurrencyReply::From(result)); });
  AddCustomEvent(*this, VorlaEvent::GAME_CURRENCY_EXCHANGE_GOLD, [this](const Json& result) {
    OnExchangeBackReply(GameCurrencyReply::From(result));
  });
  // A refused or lost request brings no reply: what waited for it waits no more.
  AddCustomEvent(*this, VorlaEvent::MSG_ERROR, [this](int /*state*/) { OnRequestFailed(); });
  AddCustomEvent(*this, VorlaEvent::GOLD_NOT_ENOUGH, [this] { OnRequestFailed(); });
  AddCustomEvent(*this, VorlaEvent::CONNECT_CLOSE, [this] { OnRequestFailed(); });
}

void FruitMachineCore::OnShow() {
  G_Audio->playMusic("fruitMachine/music/luckstarBg.mp3");
  // The light advances by a fixed FRAME_TIME per frame and moves only as long as this schedule
  // lives.
  _updateSchedule = everyFrame([this] { _light.update(FRAME_TIME); });
  PulseOkFrame();
  auto marquee = create<MarqueeSGJ>(IsPhone());
  const Vec2 at = IsPhone() ? size().center() + Vec2{0, PHONE_MARQUEE_RISE} : TV_MARQUEE_AT;
  marquee->setPosition(at);
  addChild(std::move(marquee), MARQUEE_Z);
}

void FruitMachineCore::PulseOkFrame() {
  // The frame is optional in a layout, hence the lookup that may find nothing.
  const auto frame = _layout->tryFind("Sprite_newbee_ok_sel");
  if (!frame) return;
  frame->runAction(act::forever(act::sequence(act::fadeOut(0.5), act::fadeIn(0.5))));
}

void FruitMachineCore::OnClose() {
  G_Audio->stopAllEffects();
  G_Audio->playMusic("vl_bgMusic.mp3");
  // Without these cancels the light and a count-up in progress could go on stepping after the box
  // has closed.
  _updateSchedule.cancel();
  _gameCurrencyAniSchedule.cancel();
}

// The board

void FruitMachineCore::ShowModel() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const auto& counter = _model.counters[area - 1];
    // A counter without a value shows blank, which differs from a counter of 0.
    _bettingNumList[area - 1]->setText(counter ? std::to_string(*counter) : "");
  }
  _allGameCurrency->setText(std::to_string(_model.balance));
  _winGameCurrency->setText(std::to_string(_model.win));
}

void FruitMachineCore::HighlightSelected() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _selBettingList[area - 1]->setHighlighted(area == _selBettingIndex);
  }
}

/// Under a box only the box shows a choice: the chosen area waits dark until the box closes.
void FruitMachineCore::OnFocusShown(bool shown) {
  // Before BuildBoard has run there are no buttons to touch.
  if (!_selBettingList.front()) return;
  if (shown) return HighlightSelected();
  for (const auto& button : _selBettingList) {
    button->setHighlighted(false);
  }
}

void FruitMachineCore::Flash(const Handle<Widget>& button) const {
  button->setHighlighted(true);
  button->after(FLASH_TIME, [button] { button->setHighlighted(false); });
}

void FruitMachineCore::SetMode(ConfirmMode mode) {
  _type = mode;
  _btnNameSprite->setPicture(Caption(mode));
}

void FruitMachineCore::EnableBoard(bool enabled) {
  for (const auto& button : _selBettingList) {
    button->setEnabled(enabled);
  }
  _allButton->setEnabled(enabled);
  _singleButton->setEnabled(enabled);
}

void FruitMachineCore::OpenBetRefusal(BoxKey<> key) {
  OpenOwn(key);
}

// The gate for betting and confirming: a user whose paid amount is not above zero gets the limit
// box instead, and the caller must stop there.
bool FruitMachineCore::PassesPayment() {
  if (G_VorlaAllData->GetUserData().GetPayed() > 0) return true;
  OpenBetRefusal(BOX_TYPE::MB_FRUIT_MACHINE_LIMIT);
  return false;
}

void FruitMachineCore::StopIdleLight() {
  StopMusic();
  _light.Halt();
  HideJp();
}

void FruitMachineCore::OnAreaClick(int area) {
  if (!CanPlay()) return;
  _selBettingIndex = area;
  OnAddBetting();
}

void FruitMachineCore::OnAddBetting() {
  if (!PassesPayment()) return;
  Flash(_singleButton);
  HighlightSelected();
  StopIdleLight();
  // With a win pending, this press only asks for the merge and places no unit.
  if (_model.HasPendingWin()) return SendMerge();
  // Forgetting the last bets makes the next confirm play the units being placed now instead of
  // repeating the old round.
  _model.last.reset();
  if (_model.balance <= 0) return OpenBetRefusal(BOX_TYPE::MB_GOLD_NOT_ENOUGH);

  // The sound follows the model's answer, so a unit that was not placed stays silent.
  if (_model.PlaceUnit(_selBettingIndex)) PlaySound(FruitAreas()[_selBettingIndex - 1].betSound);
  _model.KeepBets();
  ShowModel();
}

void FruitMachineCore::OnAddEveryArea() {
  if (!PassesPayment()) return;
  HighlightSelected();
  StopIdleLight();
  if (_model.HasPendingWin()) return SendMerge();
  _model.last.reset();
  // The balance must cover the whole board, so with eight areas a balance of 7 is refused and no
  // area gets a unit.
  if (_model.balance < UNITS_FOR_ALL) return OpenBetRefusal(BOX_TYPE::MB_GOLD_NOT_ENOUGH);

  if (!IsPhone()) {
    Flash(_allButton);
    PlaySound("fruitMachine/music/bet1.mp3");
  }
  // The phone sounds once per unit placed, while the other form has already played a single sound
  // for the whole bet.
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (_model.PlaceUnit(area) && IsPhone()) PlaySound("fruitMachine/music/bet1.mp3");
  }
  _model.KeepBets();
  ShowModel();
}

// One button with several meanings. It does nothing while a start request is out; under the lock
// it ends a count-up or switches between Manual and Auto; otherwise it merges a pending win or
// starts a spin.
void FruitMachineCore::OnConfirmClick() {
  if (_startPending) return;
  if (_lock) {
    if (_credit) {
      // OK ends the count-up of a merged win at once.
      _gameCurrencyAniSchedule.cancel();
      // With the win at zero the next call goes straight to EndCountUp, which sets the balance
      // from _credit, so cutting the count short loses nothing.
      _model.win = 0;
      gameCurrencyAni();
    } else if (_type == ConfirmMode::Manual) {
      SetMode(ConfirmMode::Auto);
    } else if (_type == ConfirmMode::Auto) {
      SetMode(ConfirmMode::Manual);
    }
    return;
  }

  if (!PassesPayment()) return;
  Flash(_confirmButton);
  PlaySound("fruitMachine/music/start.mp3");
  HideJp();
  if (_model.HasPendingWin()) {
    StopMusic();
    _light.Halt();
    // No spin starts on this press. In Auto mode EndCountUp confirms again once the merge is done.
    return SendMerge();
  }
  if (_type == ConfirmMode::Ready) SetMode(ConfirmMode::Manual);

  // The last bets are still held when no unit has been placed since the previous spin, and
  // confirming then plays them again.
  const bool repeat = _model.last.has_value();
  const FruitBets bets = repeat ? *_model.last : _model.now;
  const std::int64_t total = FruitModel::UnitsOf(bets);
  _model.ShowBets(bets);
  ShowModel();

  if (repeat) {
    StopMusic();
    _light.Halt();
    // Only a repeat is checked against the balance here, since units placed by hand were checked
    // as they were placed. Going back to Ready also ends an Auto run that has used up its balance.
    if (_model.balance < total) {
      _model.ClearBets();
      ShowModel();
      OpenOwn(BOX_TYPE::MB_GOLD_NOT_ENOUGH);
      SetMode(ConfirmMode::Ready);
      return;
    }
    SendStart(bets);
  } else if (total > 0) {
    StopMusic();
    _light.Halt();
    // Remembered before sending, so that the next confirm can repeat the round.
    _model.last = bets;
    SendStart(bets);
  } else {
    ShowTips("请先下注!");
    SetMode(ConfirmMode::Ready);
  }
}

void FruitMachineCore::SelectArea(int step) {
  if (!CanPlay()) return;
  PlaySound("fruitMachine/music/start.mp3");
  // Adding AREA_COUNT keeps the remainder from going negative: from area 1 a step of -1 gives (0 -
  // 1 + 8) % 8 + 1 = 8, and from area 8 a step of 1 gives 1.
  _selBettingIndex = (_selBettingIndex - 1 + step + AREA_COUNT) % AREA_COUNT + 1;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _selBettingList[area - 1]->setHighlighted(area == _selBettingIndex);
  }
}

void FruitMachineCore::OnCloseClick() {
  if (!CanPlay()) return;
  // The amount offered is the balance plus the pending win or, without one, plus what lies on the
  // areas. With a balance of 50 and 3 on the areas that is 53.
  const std::int64_t total =
      AddAmounts(_model.balance, _model.HasPendingWin() ? _model.win : _model.OnAreas());
  OpenOwn(BOX_TYPE::MB_FRUIT_MACHINE_MERGE, total);
}

// Requests and replies

void FruitMachineCore::SendStart(const FruitBets& bets) {
  // The flag makes OnConfirmClick ignore further presses until a reply or a failure clears it, so
  // one press cannot start two spins.
  _startPending = true;
  Json list = Json::array();
  for (const int units : bets) {
    list.push(units);
  }
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::FRUIT_MACHINE_START, Json::object({{"bets", list}}));
}

void FruitMachineCore::SendMerge() {
  // A held button asks again every tenth of a second; one merge at a time is enough.
  if (_mergePending) return;
  _mergePending = true;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::MERGE_GAME_CURRENCY);
}

// The failure events do not tell which request they concern, so both flags are cleared.
void FruitMachineCore::OnRequestFailed() {
  _startPending = false;
  _mergePending = false;
}

void FruitMachineCore::OnExchangeReply(const GameCurrencyReply& reply) {
  // A reply without this field leaves the balance as it was.
  if (reply.bet) {
    _model.balance = *reply.bet;
    ShowModel();
  }
  if (reply.msg && !IsPhone()) ShowTips(*reply.msg);
}

void FruitMachineCore::OnStartReply(const FruitMachineStartReply& reply) {
  _startPending = false;
  // The reply and the lock must be set before the light starts, because a reply without a stop
  // lamp calls PrizeResult from inside Start. Old effects are stopped beforehand too, so that they
  // do not take the new spin's sounds with them.
  _spin = reply;
  StopMusic();
  G_Audio->stopAllEffects();
  _lock = true;
  EnableBoard(false);
  OnStartReplyGuide();
  if (reply.credit) _model.balance = *reply.credit;
  ShowModel();
  _light.Start(reply);
}

void FruitMachineCore::OnMergeReply(const GameCurrencyReply& reply) {
  _mergePending = false;
  // The server's credit is preferred; without it, a balance of 100 and a win of 20 give 120. A
  // value in _credit also marks a running count-up for OnConfirmClick, so it is set before the
  // animation begins.
  _credit = reply.credit.value_or(AddAmounts(_model.balance, _model.win));
  gameCurrencyAni();
  _model.counters.fill(0);
  ShowModel();
}

// Performs one step of the count-up. The first call starts the schedule and later ones find it
// active; when no win is left, the call ends the count. Auto mode drops the win at once and skips
// the counting.
void FruitMachineCore::gameCurrencyAni() {
  _lock = true;
  if (_type == ConfirmMode::Auto) _model.win = 0;
  if (_model.win > 0) {
    _model.CountUpStep();
    PlaySound("fruitMachine/music/bet8.mp3");
    ShowModel();
    if (!_gameCurrencyAniSchedule.active()) {
      // A frame is longer than a step: each frame takes the steps that fell due in it.
      _countUpDue = 0;
      _gameCurrencyAniSchedule = everyFrame([this] {
        // If a frame were 0.016 s, the first would take one step and carry 0.006 s over, and the
        // second would take two. The check on the schedule ends the loop as soon as a step has
        // finished the count.
        for (_countUpDue += FRAME_TIME;
             _countUpDue >= COUNT_UP_PERIOD - 1e-9 && _gameCurrencyAniSchedule.active();
             _countUpDue -= COUNT_UP_PERIOD) {
          gameCurrencyAni();
        }
      });
    }
    return;
  }
  EndCountUp();
}

void FruitMachineCore::EndCountUp() {
  _lock = false;
  _model.win = 0;
  // The balance is replaced by the merged amount, whatever the steps have counted so far. Emptying
  // _credit tells OnConfirmClick that the count-up is over.
  if (_credit) _model.balance = *std::exchange(_credit, std::nullopt);
  _gameCurrencyAniSchedule.cancel();
  ShowModel();
  // The lock is already off and the win is zero, so this confirm goes on to a new spin instead of
  // a mode switch or another merge.
  if (_type == ConfirmMode::Auto) after(AUTO_CONFIRM_PAUSE, [this] { OnConfirmClick(); });
}

void FruitMachineCore::OnExchangeBackReply(const GameCurrencyReply& reply) {
  // This box closes first; a positive tag then leads on to the fisherman.
  Close();
  if (reply.tag > 0) OpenBox(BOX_TYPE::MB_VORLA_FISHERMAN);
}

// The light's view

std::int32_t FruitMachineCore::PlaySound(std::string_view file) {
  return static_cast<std::int32_t>(G_Audio->playEffect(file));
}

void FruitMachineCore::StopSound(std::int32_t sound) {
  G_Audio->stopEffect(static_cast<EffectHandle>(sound));
}

void FruitMachineCore::AddWinCredit(int lamp) {
  // A running total for display during the spin; PrizeResult later overwrites it with the reply's
  // own total.
  _model.win = AddAmounts(_model.win, _spin.WinOn(lamp));
  ShowModel();
}

void FruitMachineCore::PrizeResult() {
  const int type = _spin.type;
  // The range is tested before the table is read, so a type outside it plays no sound.
  if (type >= 0 && type <= LAST_BLINKING_TYPE && !BONUS_SOUNDS[type].empty()) {
    PlaySound(BONUS_SOUNDS[type]);
  }
  // Types 1 to 12 blink until the light is given something else to do, and type 13 leaves the
  // light's run untouched. The rest, such as 0, halt it with its lamps as they are.
  if (type >= 1 && type <= LAST_BLINKING_TYPE) {
    _light.overUIAnimation();
  } else if (type != 13) {
    _light.Halt();
  }

  // Assigned, not added, because AddWinCredit has already counted lamps of this spin.
  _model.win = _spin.win;
  if (_spin.win > 0) {
    _model.KeepWinningAreas(_spin);
  } else {
    _model.counters.fill(0);
  }
  ShowModel();

  if (!_spin.cells.empty()) {
    winFruitSound(static_cast<int>(_spin.cells.size()));
  } else if (_spin.win > 0) {
    // Without extra lamps, a win plays a jingle only if one of the areas' jingle lamps has won,
    // and then it counts as one lamp.
    const bool jingles = std::ranges::any_of(FruitAreas(), [this](const FruitMachineArea& area) {
      return std::ranges::any_of(area.jingleLamps,
                                 [this](int lamp) { return _spin.WinOn(lamp) > 0; });
    });
    if (jingles) winFruitSound(1);
  }
  // The lock and the disabled board last through this pause, so no bet can slip in before
  // EndOfSpin.
  after(SPIN_END_PAUSE, [this] { EndOfSpin(); });
}

// The number of extra lamps picks the pool: 3 draw a short jingle, 4 a long one.
void FruitMachineCore::winFruitSound(int extraLamps) {
  const std::string_view music =
      extraLamps >= LONG_JINGLE_FROM ? G_Random->pick(LONG_JINGLES) : G_Random->pick(SHORT_JINGLES);
  after(JINGLE_PAUSE, [music] { G_Audio->playMusic(music, false); });
}

void FruitMachineCore::EndOfSpin() {
  // The lock has to go first: with it still set, the confirm below would switch Auto to Manual
  // instead of spinning.
  _lock = false;
  EnableBoard(true);
  HighlightSelected();
  OnSpinEndGuide();
  if (_type == ConfirmMode::Auto) {
    if (_spin.win > 0) {
      // The Auto cycle continues through the merge, whose count-up ends in another confirm; a
      // round without a win confirms directly.
      SendMerge();
    } else {
      OnConfirmClick();
    }
  } else {
    SetMode(ConfirmMode::Ready);
  }
}

}  // namespace vorla
