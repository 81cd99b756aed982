// The replies that the user data only decodes and announces.

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/messages/Horn.h"
#include "app/lobby/userdata/records/messages/RankBoard.h"
#include "app/lobby/userdata/records/player/GamePackConfig.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"
#include "app/lobby/userdata/records/rewards/RotaryTable.h"

namespace vorla {

void VorlaUserData::RelayNotices() {
  using enum VorlaCommand;
  Relay(KICK_USER_OUT, VorlaEvent::KICK_USER_OUT);
  Relay(DOWNLOAD_IN_GAME, VorlaEvent::DOWNLOAD_IN_GAME);
  Relay(NOTIFY_THE_BAG, VorlaEvent::NOTIFY_THE_BAG);
  Relay(PUSH_HAVE_PAY, VorlaEvent::PUSH_HAVE_PAY);
  OnReply(LITTLE_GAME_LOAD_COMPLETE, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::LITTLE_GAME_LOAD_COMPLETE);
  });
  RelayField(DROP_DOWN_TIPS, VorlaEvent::DROP_DOWN_TIPS, "msg");
  RelayField(ONE_BTN_GENERAL_TIPS, VorlaEvent::ONE_BTN_GENERAL_TIPS, "msg");
  OnReply(VL_KICKED_OUT, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::VL_KICKED_OUT, result["msg"].textOr());
  });
}

void VorlaUserData::RelayFeatures() {
  using enum VorlaCommand;

  // Game packs: an empty reply is passed on too, since the loader waits for it.
  OnReply(GETNEWGAMECONFIG, [](const Json& result) {
    DispatchCustomEvent(VorlaEvent::GETNEWGAMECONFIG, GamePackConfig::From(result));
  });

  // Horn and leaderboards
  Relay(HORN_LIST, VorlaEvent::HORN_LIST);
  Relay(PUSH_HORN, VorlaEvent::PUSH_HORN);
  Relay(SHOW_RANK, VorlaEvent::SHOW_RANK);
  OnReply(GET_RANK_REWARD, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::GET_RANK_REWARD, result["msg"].textOr());
  });

  // Gifts, the wheel and the gold square
  OnReply(PUSH_NOVICE_GIFT, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::PUSH_NOVICE_GIFT);
  });
  Relay(RECEIVE_NOVICE_GIFT, VorlaEvent::RECEIVE_NOVICE_GIFT);
  Relay(FIRST_GIFT_BUY, VorlaEvent::FIRST_GIFT_BUY);
  Relay(ROTARY_TABLE, VorlaEvent::ROTARY_TABLE, {"prize_configs"});
  Relay(ROTARY_TABLE_LUCKY_DRAW, VorlaEvent::ROTARY_TABLE_LUCKY_DRAW);
  Relay(GS_WELFARE_LIST, VorlaEvent::GS_WELFARE_LIST);
  Relay(GS_OPERATION_LIST, VorlaEvent::GS_OPERATION_LIST, {"list"});
  Relay(GS_SEND, VorlaEvent::GS_SEND);
  Relay(GS_GUESS, VorlaEvent::GS_GUESS);
  Relay(GS_SHELVE, VorlaEvent::GS_SHELVE);

  // Prizes
  RelayField(AWARD_RECORD_LIST, VorlaEvent::AWARD_RECORD_LIST, "list");
  RelayField(RED_ENVELOPE_LIST, VorlaEvent::RED_ENVELOPE_LIST, "list");
  OnReply(PODIUM_RECORD_LIST, [](const Json& result) {
    Require(result, {"list"});
    DispatchCustomEvent(VorlaEvent::PODIUM_RECORD_LIST);
  });

  // The mini-games
  Relay(GOLD_EXCHANGE_GAME_CURRENCY, VorlaEvent::GOLD_EXCHANGE_GAME_CURRENCY);
  Relay(GAME_CURRENCY_EXCHANGE_GOLD, VorlaEvent::GAME_CURRENCY_EXCHANGE_GOLD);
  Relay(MERGE_GAME_CURRENCY, VorlaEvent::MERGE_GAME_CURRENCY);
  Relay(FRUIT_MACHINE_START, VorlaEvent::FRUIT_MACHINE_START);
  Relay(VORLA_FISHERMAN_HOOK, VorlaEvent::VORLA_FISHERMAN_HOOK);
  Relay(VORLA_FISHERMAN_NETS, VorlaEvent::VORLA_FISHERMAN_NETS);
}

}  // namespace vorla
