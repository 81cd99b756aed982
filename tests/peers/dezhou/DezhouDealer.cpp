#include "peers/dezhou/DezhouDealer.h"

namespace vorla::test {
namespace {

constexpr VorlaCommand SIT_DOWN{400005};
constexpr VorlaCommand USER_BET{400009};
constexpr VorlaCommand OUT_CARD{410001};
constexpr VorlaCommand SETTLEMENT{410009};
/// The showdown plays for some seconds before the next hand.
constexpr int FRAMES_OF_A_SHOWDOWN = 600;
constexpr int PLAYER = 10001;

}  // namespace

bool DezhouDealer::WaitsForThePlayer() const {
  const Json* next = _dezhou.next();
  return next != nullptr && VorlaCommand((*next)["code"].integerOr(0)) == OUT_CARD &&
         (*next)["result"]["player_id"].integerOr(0) == PLAYER;
}

void DezhouDealer::tick() {
  const std::size_t sitDowns = _dezhou.received(SIT_DOWN).size();
  if (sitDowns > _sitDowns && _dezhou.queued() == 0) _dezhou.script("script: a hand");
  _sitDowns = sitDowns;

  const std::size_t actions = _dezhou.received(USER_BET).size();
  if (actions > _actions) _waiting = false;
  _actions = actions;
  if (_waiting || ++_frames < FRAMES_BETWEEN_PUSHES || _sitDowns == 0) return;
  _frames = 0;

  if (_dezhou.queued() == 0) {
    // The showdown has had its time; the next hand.
    _dezhou.script(++_hands % 2 == 1 ? "script: the next hand" : "script: a hand");
    return;
  }
  const bool turn = WaitsForThePlayer();
  const bool showdown = VorlaCommand((*_dezhou.next())["code"].integerOr(0)) == SETTLEMENT;
  _dezhou.step();
  _waiting = turn;
  if (showdown) _frames = FRAMES_BETWEEN_PUSHES - FRAMES_OF_A_SHOWDOWN;
}

}  // namespace vorla::test
