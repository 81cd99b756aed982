#include "peers/dezhou/DezhouDealer.h"

namespace vorla::test {
namespace {

constexpr VorlaCommand SIT_DOWN{400005};
constexpr VorlaCommand USER_BET{400009};
constexpr VorlaCommand OUT_CARD{410001};
constexpr VorlaCommand HAVE_DISCARD{410003};
constexpr VorlaCommand SETTLEMENT{410009};
constexpr VorlaCommand JACKPOT_CHANGE{410010};
constexpr VorlaCommand HAVE_BET{410011};
constexpr VorlaCommand DEALER{410012};
/// The showdown plays for some seconds before the next hand.
constexpr int FRAMES_OF_A_SHOWDOWN = 600;
constexpr int PLAYER = 10001;

VorlaCommand CodeOf(const Json& push) {
  return VorlaCommand(push["code"].integerOr(0));
}

bool IsThePlayers(const Json& push, VorlaCommand code) {
  return CodeOf(push) == code && push["result"]["player_id"].integerOr(0) == PLAYER;
}

}  // namespace

bool DezhouDealer::WaitsForThePlayer() const {
  const Json* next = _dezhou.next();
  return next != nullptr && IsThePlayers(*next, OUT_CARD);
}

void DezhouDealer::tick() {
  const std::size_t sitDowns = _dezhou.received(SIT_DOWN).size();
  if (sitDowns > _sitDowns && _dezhou.queued() == 0) _dezhou.script("script: a hand");
  _sitDowns = sitDowns;

  const std::size_t actions = _dezhou.received(USER_BET).size();
  if (actions > _actions) _waiting = false;
  _actions = actions;
  if (_waiting) {
    // The player's pad or ring has run out and sent nothing.
    if (++_frames < FRAMES_OF_A_TURN) return;
    ActForThePlayer();
    _waiting = false;
    _frames = 0;
    return;
  }
  if (++_frames < FRAMES_BETWEEN_PUSHES || _sitDowns == 0) return;
  _frames = 0;

  if (_dezhou.queued() == 0) {
    // The showdown has had its time; the next hand.
    _dezhou.script(++_hands % 2 == 1 ? "script: the next hand" : "script: a hand");
    return;
  }
  const bool turn = WaitsForThePlayer();
  const bool showdown = CodeOf(*_dezhou.next()) == SETTLEMENT;
  Note(*_dezhou.next());
  _dezhou.step();
  _waiting = turn;
  if (showdown) _frames = FRAMES_BETWEEN_PUSHES - FRAMES_OF_A_SHOWDOWN;
}

void DezhouDealer::Note(const Json& push) {
  const Json& result = push["result"];
  if (IsThePlayers(push, OUT_CARD)) _turn = result;
  if (IsThePlayers(push, HAVE_BET)) _wager = result["curr_wager"].integerOr(_wager);
  if (CodeOf(push) == JACKPOT_CHANGE) _wager = 0;
  if (CodeOf(push) == DEALER) {
    _wager = 0;
    for (const char* blind : {"small_blind", "big_blind"}) {
      if (result[blind]["player_id"].integerOr(0) == PLAYER)
        _wager = result[blind]["num"].integerOr(0);
    }
  }
}

void DezhouDealer::ActForThePlayer() {
  // The player's own action, as the script has it, is not what happened.
  if (const Json* next = _dezhou.next(); next != nullptr && IsThePlayers(*next, HAVE_BET)) {
    _dezhou.skip();
  }
  const Json& buttons = _turn["buttons"];
  const Json seat = Json::object({{"sit_id", _turn["sit_id"]}, {"player_id", PLAYER}});
  if (buttons["check"]["is_visible"].flag()) {
    Json check = seat;
    check.set("type", "check")
        .set("num", 0)
        .set("bet", buttons["allin"]["num"])
        .set("curr_wager", _wager);
    _dezhou.push(HAVE_BET, check);
    return;
  }
  _dezhou.push(HAVE_DISCARD, seat);
  // Out of the hand, the player is offered no more turns in it.
  bool turn = false;
  _dezhou.unqueue([&turn](const Json& push) {
    if (IsThePlayers(push, OUT_CARD)) return turn = true;
    const bool echo = turn && IsThePlayers(push, HAVE_BET);
    turn = false;
    return echo;
  });
}

}  // namespace vorla::test
