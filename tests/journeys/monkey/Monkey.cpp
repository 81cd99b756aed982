/*
 * Plays the application by chance: act gives one input or walks into a game, then answers what the
 * application asked of the host meanwhile. Moods shift the weights of Back and of long waits. A
 * key or finger may stay down from one act to the next, remembered in _heldKey and _finger until
 * letGo lifts it, so whoever drives the monkey calls letGo to end with nothing pressed.
 */
#include "journeys/monkey/Monkey.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "host/Accounts.h"
#include "host/Payment.h"
#include "host/VideoPlayer.h"

namespace vorla::test {
namespace {

using enum KeyCode;

constexpr int FEW_WIDGETS = 4;

/// How often, in the open lobby, the monkey walks straight into one of the hall's games.
constexpr int VISITS_PER_LOBBY_INPUT = 8;
constexpr std::array ARROWS{RemoteLeft, RemoteRight, RemoteUp, RemoteDown};
constexpr std::array OTHER_KEYS{Menu, Enter, RemoteEnter, Backspace, Left, Right, Up, Down};
// Besides plausible input, these hold separators, format characters, a byte that is never valid in
// UTF-8, a line break and an overlong name.
constexpr std::array TEXTS{
    "13800138000", "7",
    "小红",        " ",
    "a&b|FF0000",  "%s{}\\\"",
    "😀\xFF\n",     "长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长"};

/// What the top box shows, or else the whole scene.
std::vector<Handle<Node>> nodesInFront() {
  const Handle<Node> box = Hall::currentModule() ? MsgBoxMgr().GetTopShowingBox() : nullptr;
  return box ? showingNodes(*box) : showingNodes();
}

/// Where a box offers to quit. Left to chance, the monkey would spend its time on restarts.
Handle<Node> buttonThatStays() {
  // Asked before any module runs, this gives null without looking at the boxes.
  if (!Hall::currentModule()) return nullptr;
  if (Hall::onTop(BOX_TYPE::MB_LOGOUT)) return showing("Button_play");
  if (Hall::onTop(BOX_TYPE::MB_TWO_BUTTON) && shows("连接已断开")) return showing("Button_left");
  return nullptr;
}

}  // namespace

void Monkey::changeMood() {
  // A weight of 0 takes Back out of giveAnyInput for the whole mood; pressCalmly still uses it.
  _backWeight = _dice.pick(std::array{0, 1, 4, 10});
  _longWaitWeight = _dice.pick(std::array{0, 1, 3});
}

void Monkey::act() {
  if (const auto button = buttonThatStays(); button && !_dice.oneIn(5)) {
    _hall.tap(button, _dice.real(0, Hall::MOMENT));
  } else if (!_hall.settings.offline && Hall::currentModule() == MODULE::LOBBY &&
             Hall::boxCount() == 0 && _dice.oneIn(VISITS_PER_LOBBY_INPUT)) {
    visitGame();
  } else {
    giveAnyInput();
    wait();
  }
  // Comes after the input, so that host calls it caused can be answered within the same act.
  answerForHost();
}

void Monkey::giveAnyInput() {
  const int keys = _hall.settings.IsTv() ? 10 : 1;
  const int touches = _hall.settings.IsTv() ? 1 : 10;
  // The device's own kind of input counts tenfold. On a television with a Back weight of 4 and no
  // text field open, the arrows have 50 of 96 parts and taps on a target 5; on a phone it is 5 and
  // 50 of 105. An open text field adds 50 for typing.
  _dice.choose({
      {5 * keys, [this] { pressKey(_dice.pick(ARROWS)); }},
      {3 * keys, [this] { pressKey(RemoteOk); }},
      {_backWeight, [this] { pressKey(Back); }},
      {2, [this] { pressKey(_dice.pick(OTHER_KEYS)); }},
      {1, [this] { holdKey(); }},
      {5 * touches, [this] { G_Input->tap(anyTarget()); }},
      {2 * touches, [this] { G_Input->tap(anyPoint()); }},
      {touches, [this] { swipe(); }},
      {touches, [this] { holdTouch(); }},
      {G_Input->isCapturingText() ? 50 : 0, [this] { type(); }},
      {_dice.oneIn(10) ? 1 : 0, [this] { leaveAndComeBack(); }},
  });
}

void Monkey::pressCalmly() {
  _dice.choose({{2, [this] { pressKey(Back); }},
                {2, [this] { pressKey(_dice.pick(ARROWS)); }},
                {1, [this] { pressKey(RemoteOk); }}});
  _hall.advance();
  answerForHost();
}

void Monkey::letGo() {
  // The field is emptied before the release is sent, so nothing that the release sets off finds
  // the key still noted as held.
  if (_heldKey) G_Input->releaseKey(*std::exchange(_heldKey, std::nullopt));
  if (_finger) G_Input->endTouch(*std::exchange(_finger, std::nullopt));
}

void Monkey::pressKey(KeyCode code) {
  G_Input->pressKey(code);
  G_Input->releaseKey(code);
}

void Monkey::holdKey() {
  // Only one key can be remembered; pressing a second without this would leave the first down for
  // good.
  letGo();
  _heldKey = _dice.oneIn(2) ? RemoteOk : _dice.pick(ARROWS);
  G_Input->pressKey(*_heldKey);
}

/// The finger stays down while other things happen, perhaps while its control goes away.
void Monkey::holdTouch() {
  // A finger already down is lifted instead, along with any held key, so a second touch never
  // begins over the first.
  if (_finger) return letGo();
  _finger = anyTarget();
  G_Input->beginTouch(*_finger);
}

void Monkey::swipe() {
  letGo();
  const Vec2 from = _dice.oneIn(2) ? anyTarget() : anyPoint();
  const Vec2 to = anyPoint();
  G_Input->beginTouch(from);
  // The finger moves to 10, 50 and 100 percent of the way, one frame apart: from x = 100 to 300 it
  // passes 120 and 200.
  for (const float share : {0.1F, 0.5F, 1.0F}) {
    _hall.advance(FRAME_TIME);
    G_Input->moveTouch(from + (to - from) * share);
  }
  _dice.oneIn(10) ? G_Input->cancelTouch() : G_Input->endTouch(to);
}

void Monkey::type() {
  _dice.choose({{4, [this] { G_Input->typeText(_dice.pick(TEXTS)); }},
                {1, [] { G_Input->composeText("xiao"); }},
                {2, [] { G_Input->eraseCharacter(); }}});
}

void Monkey::leaveAndComeBack() {
  G_Events->dispatch(APP_ENTER_BACKGROUND_EVENT);
  // The wait may be no time at all, so the application can also return to the foreground at once.
  wait();
  G_Events->dispatch(APP_ENTER_FOREGROUND_EVENT);
}

void Monkey::wait() {
  _dice.choose({{20, [] {}},
                {45, [this] { _hall.advance(_dice.real(0, 0.1)); }},
                {30, [this] { _hall.advance(_dice.real(0.1, 0.5)); }},
                {_longWaitWeight, [this] { _hall.advance(_dice.real(1, 8)); }}});
}

void Monkey::answerForHost() {
  host::Accounts& accounts = _hall.host().accounts();
  // The list is taken out and left empty first: an answer may cause new calls, which then wait for
  // the next round instead of changing the list under the loop.
  for (const std::string& call : std::exchange(_hall.host().calls, {})) {
    if (call.starts_with("pay")) _hall.host().payment().finished.emit();
    // Half of the videos get no answer, as when the player never watches to the end.
    if (call.starts_with("playVideo") && _dice.oneIn(2))
      _hall.host().videoPlayer().completed.emit();
    if (call.starts_with("bind") || call == "accountLogin" || call == "changeAccount") {
      _dice.choose({{1, [&] { accounts.loginFailed.emit(); }},
                    {1, [&] { accounts.exited.emit(); }},
                    {1, [&] { accounts.loggedIn.emit("70002|2.3.0|1008|13800138000|1|1"); }}});
    }
  }
}

/// Left to chance, the games behind the lobby's list would seldom be reached.
void Monkey::visitGame() {
  const auto list = showing("List_games").as<VorlaMyListView>();
  try {
    // A missing or empty list leads here too, since the draw below needs at least one item.
    if (_dice.oneIn(6) || !list || list->itemCount() == 0) {
      _hall.choose("Button_fisherman", _dice.real(0, Hall::MOMENT));
    } else {
      _hall.chooseCell("List_games", _dice.between(0, list->itemCount() - 1),
                       _dice.real(0, Hall::MOMENT));
    }
  } catch (const Fault&) {
    // The lobby changed under the walk; the monkey tries something else next.
  }
}

Vec2 Monkey::anyPoint() {
  return {static_cast<float>(_dice.real(0, DESIGN_RESOLUTION.width)),
          static_cast<float>(_dice.real(0, DESIGN_RESOLUTION.height))};
}

Vec2 Monkey::anyTarget() {
  auto targets = nodesInFront();
  // Cards are not widgets, and some screens have little else.
  const auto isPlain = [](const Handle<Node>& node) { return !node.as<Widget>(); };
  const auto widgets = std::ranges::count_if(targets, std::not_fn(isPlain));
  // The more widgets, the likelier that plain nodes are dropped: with 2, the rolls 0 and 1 of 0 to
  // 4 do it; with 5 or more every roll does. With none, nothing is dropped, so cards stay within
  // reach.
  if (_dice.between(0, FEW_WIDGETS) < widgets) std::erase_if(targets, isPlain);
  return targets.empty() ? anyPoint() : _dice.pick(targets)->worldBox().center();
}

}  // namespace vorla::test
