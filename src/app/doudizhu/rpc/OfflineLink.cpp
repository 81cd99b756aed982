/*
 * Answers requests within the process. A login gets its reply at once from here, while any other
 * request goes to the built-in server, whose replies come back through onReply to the same
 * receiver. An expiry event on the global bus tells that server that the player has run out of
 * time. A game-complete reply also sets up the delayed announcement of the result.
 */
#include "app/doudizhu/rpc/OfflineLink.h"

#include "app/doudizhu/configs/Events.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/offline/OfflineData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/core/Scheduler.h"

namespace vorla::ddz {
namespace {

using Protocol::Command;

constexpr int FD_RESULT = Protocol::Response::Login::FDResult;
constexpr int GAME_COMPLETE = Protocol::Response::Game::GameComplete;

}  // namespace

OfflineLink::OfflineLink(Receiver receiver)
    : _receiver(std::move(receiver)),
      _server([this](const Json& reply) { onReply(reply); }),
      _timeouts(G_Events->subscribe(Events::ExpireEvent, [this] { _server.playerTimeout(); })) {}

void OfflineLink::send(const DoudizhuRequest& request) {
  if (request.command == Command::Login) {
    _receiver(Command::Login, Json::object({{"code", FD_RESULT}}));
  } else {
    _server.recMsg(static_cast<int>(request.command), request.body.dump());
  }
}

void OfflineLink::onReply(const Json& reply) {
  // Any new reply calls off a result that is still waiting, so the hall hears of it only if the
  // server stays silent for the whole delay. This has to come before DelaySwitch, which would
  // otherwise lose the timer it has just set.
  _pendingReturn.cancel();
  _receiver(Command::Game, reply);
  if (reply["code"].integer() == GAME_COMPLETE) DelaySwitch();
}

std::vector<OfflineData::OfflinePlayer> OfflineLink::players() const {
  const VorlaUserData& user = G_VorlaAllData->GetUserData();
  const std::string myName = user.HasUserInfo() ? user.GetUserInfo().nickname : "";
  std::vector<OfflineData::OfflinePlayer> players;
  for (const SeatId seat : ALL_SEATS) {
    const bool isPlayer = seat == OfflineReplies::HUMAN_SEAT;
    players.push_back(
        {.nickname = isPlayer ? myName : std::string(OfflineReplies::computerName(seat)),
         .points = OfflineReplies::STARTING_SCORE + _server.lastResults()[seat].score,
         .isPlayer = isPlayer});
  }
  return players;
}

void OfflineLink::DelaySwitch() {
  // Room, outcome and scores are copied now, so the announcement does not ask the server for them
  // when the delay is over.
  const OfflineData::OfflineGame game{
      .room = G_Settings->GLOBAL_ROOMID, .won = _server.humanWon(), .players = players()};
  _pendingReturn = G_Scheduler->after(RETURN_DELAY, [game] {
    VorlaRoomData& rooms = G_VorlaAllData->GetRoomData();
    rooms.SetCurrRoomId(0);
    rooms.RememberSeries();
    DispatchCustomEvent(VorlaEvent::GAME_RESULT, OfflineData::GLOBAL_GAMEEND(game));
  });
}

}  // namespace vorla::ddz
