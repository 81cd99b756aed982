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

// Called once, from the constructor. The handlers written out here capture nothing, so they cannot
// change the player's record; a reply that has to do so belongs with the handlers in
// HandleRecordChanges.
void VorlaUserData::RelayNotices() {
  using enum VorlaCommand;
  Relay(VorlaEvent::KICK_USER_OUT);
  Relay(VorlaEvent::DOWNLOAD_IN_GAME);
  Relay(VorlaEvent::NOTIFY_THE_BAG);
  Relay(VorlaEvent::PUSH_HAVE_PAY);
  OnReply(LITTLE_GAME_LOAD_COMPLETE, [](const Json& result) {
    Require(result);
    // Carries no data: listeners learn only that loading is complete.
    DispatchCustomEvent(VorlaEvent::LITTLE_GAME_LOAD_COMPLETE);
  });
  RelayField(VorlaEvent::DROP_DOWN_TIPS, "msg");
  RelayField(VorlaEvent::ONE_BTN_GENERAL_TIPS, "msg");
  OnReply(VL_KICKED_OUT, [](const Json& result) {
    Require(result);
    // msg is not among the fields required here, so the event goes out even if the reply has no
    // text.
    DispatchCustomEvent(VorlaEvent::VL_KICKED_OUT, result["msg"].textOr());
  });
}

// Grouped by feature; the order of the registrations carries no meaning, as each concerns a
// different command.
void VorlaUserData::RelayFeatures() {
  using enum VorlaCommand;

  // Game packs: an empty reply is passed on too, since the loader waits for it.
  OnReply(GETNEWGAMECONFIG, [](const Json& result) {
    // Leaving out Require is what lets an empty reply through, so GamePackConfig::From has to give
    // a usable result for one.
    DispatchCustomEvent(VorlaEvent::GETNEWGAMECONFIG, GamePackConfig::From(result));
  });

  // Horn and leaderboards
  Relay(VorlaEvent::HORN_LIST);
  Relay(VorlaEvent::PUSH_HORN);
  Relay(VorlaEvent::SHOW_RANK);
  OnReply(GET_RANK_REWARD, [](const Json& result) {
    Require(result);
    // Only the text is handed on; listeners that need another field of the reply would need a
    // wider payload here.
    DispatchCustomEvent(VorlaEvent::GET_RANK_REWARD, result["msg"].textOr());
  });

  // Gifts, the wheel and the gold square
  OnReply(PUSH_NOVICE_GIFT, [](const Json& result) {
    Require(result);
    // The reply is checked but not passed on, so a listener that wants the gift's details cannot
    // take them from this event.
    DispatchCustomEvent(VorlaEvent::PUSH_NOVICE_GIFT);
  });
  Relay(VorlaEvent::RECEIVE_NOVICE_GIFT);
  Relay(VorlaEvent::FIRST_GIFT_BUY);
  Relay(VorlaEvent::ROTARY_TABLE, {"prize_configs"});
  Relay(VorlaEvent::ROTARY_TABLE_LUCKY_DRAW);
  Relay(VorlaEvent::GS_WELFARE_LIST);
  Relay(VorlaEvent::GS_OPERATION_LIST, {"list"});
  Relay(VorlaEvent::GS_SEND);
  Relay(VorlaEvent::GS_GUESS);
  Relay(VorlaEvent::GS_SHELVE);

  // Prizes
  RelayField(VorlaEvent::AWARD_RECORD_LIST, "list");
  RelayField(VorlaEvent::RED_ENVELOPE_LIST, "list");
  OnReply(PODIUM_RECORD_LIST, [](const Json& result) {
    // The list must be present although it is not handed on: the event says only that a
    // well-formed reply came.
    Require(result, {"list"});
    DispatchCustomEvent(VorlaEvent::PODIUM_RECORD_LIST);
  });

  // The mini-games
  Relay(VorlaEvent::GOLD_EXCHANGE_GAME_CURRENCY);
  Relay(VorlaEvent::GAME_CURRENCY_EXCHANGE_GOLD);
  Relay(VorlaEvent::MERGE_GAME_CURRENCY);
  Relay(VorlaEvent::FRUIT_MACHINE_START);
  Relay(VorlaEvent::VORLA_FISHERMAN_HOOK);
  Relay(VorlaEvent::VORLA_FISHERMAN_NETS);
}

}  // namespace vorla
