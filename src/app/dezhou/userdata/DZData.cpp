/*
 * Turns Hold'em network messages into events through a table of routes keyed by command. The
 * constructor fills the table, `addToDelegate` joins the two connections, and `OnMessage` then
 * finds the route and hands it the reply's `result`. Most routes just decode and dispatch; login,
 * gold and marquee messages also change the state kept here. A record that cannot be used throws
 * `InvalidMessage` from inside its route, and `OnMessage` catches it, so no event is raised for
 * it.
 */
#include "app/dezhou/userdata/DZData.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/core/Log.h"
#include "engine/input/EventBus.h"

namespace vorla::dz {
namespace {

namespace Code = VorlaCommand;
namespace Event = VorlaEvent;

/// The server's mistake: the message goes no further, and nothing is raised for it.
struct InvalidMessage {};

// Call this only from code that runs inside a route, since `OnMessage` is where the exception is
// caught.
void DropUnless(bool usable) {
  if (!usable) throw InvalidMessage();
}

// Tells `DecodeDZ` that a payload's `From` may refuse a record, so its result must be checked and
// unwrapped.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

/// A record, or a list of them; a record that the table cannot use drops the message.
template <class Payload>
Payload DecodeDZ(const Json& result) {
  // The list case must come first: the next condition names `Payload::From`, which a vector does
  // not have, so it would not compile for one.
  if constexpr (IsList<Payload>::value) {
    return result.list(Payload::value_type::From);
  } else if constexpr (IsOptional<decltype(Payload::From(result))>::value) {
    auto decoded = Payload::From(result);
    DropUnless(decoded.has_value());
    return std::move(*decoded);
  } else {
    return Payload::From(result);
  }
}

}  // namespace

template <class Payload>
void DZData::Relay(const Message<Payload>& message) {
  _routes[message] = [message](const Json& result) {
    // Decoding finishes before `dispatch` is entered, so listeners never see a message that was
    // dropped.
    G_Events->dispatch(message, DecodeDZ<Payload>(result));
  };
}

// For messages without a payload. The result is not read, yet `OnMessage` still stops the message
// when it is null.
void DZData::Relay(const Message<>& message) {
  _routes[message] = [message](const Json&) { G_Events->dispatch(message); };
}

DZData& GetDZData() {
  return G_VorlaAllData->GetData(DZ_DATA);
}

DZData::DZData() {
  _routes[Code::DZ_LOGIN] = [this](const Json& result) { OnLogin(Code::DZ_LOGIN, result); };
  _routes[Code::DZ_RELOGIN] = [this](const Json& result) { OnLogin(Code::DZ_RELOGIN, result); };
  _routes[Code::DZ_GOLD_CHANGE] = [this](const Json& result) { OnGoldChange(result); };
  // The empty route marks the message as handled: `OnMessage` returns true for it, where a code
  // with no route returns false.
  _routes[Code::DZ_ROOM_LIST_CHANGE] = [](const Json&) {};
  _routes[Code::DZ_MARQUEE] = [this](const Json& result) { OnMarquee(result); };

  // What the table only decodes and announces
  using namespace MessagesDZ;
  RelayAll(DZ_DATA_INTERACTION, DZ_EXIT_GAME, DZ_DROP_DOWN_TIPS, DZ_GET_ROOM_LIST, DZ_GOTO_ROOM,
           DZ_SIT_DOWN, DZ_USER_BET, DZ_ROOM_OPTIONS, DZ_LOAD_COMPLETE, DZ_ADD_CHIP,
           DZ_ENTER_FOREGROUND, DZ_ENTER_DEZHOU_HALL, DZ_REFRESH_RED_ENVELOPE_REWARD,
           DZ_GET_RED_ENVELOPE_REWARD, DZ_RELIEF_GIFT, DZ_OUT_CARD, DZ_HAVE_SIT_DOWN,
           DZ_HAVE_DISCARD, DZ_HAVE_STAND_UP, DZ_PLAY_START, DZ_SEND_CARD, DZ_ROOM_FLOP,
           DZ_ROOM_ONE_CARD, DZ_SETTLEMENT, DZ_JACKPOT_CHANGE, DZ_HAVE_BET, DZ_DEALER, DZ_PLAYING,
           DZ_SHOWVIEWS, DZ_TO_REWARD_RESULT, DZ_HAVE_ADD_CHIP, DZ_OPEN_CARDS, DZ_KICKED_OUT);
}

DZData::~DZData() {
  OnClear();
}

void DZData::addToDelegate() {
  // `exchange` sets the flag and gives back its old value, so a second call ends here and the
  // delegate is not added twice.
  if (std::exchange(_joined, true)) return;
  G_VorlaNetworkMgr->AddNetworkDelegate(*this);
  G_GameNetworker->AddNetworkDelegate(*this);
  // A table's snapshot and a hand's settlement each replace whatever the one before showed.
  G_GameNetworker->HandOnOnlyTheLatest({Code::DZ_GOTO_ROOM, Code::DZ_SETTLEMENT});
}

void DZData::OnClear() {
  // The flag is cleared even when a network manager is already gone, as it may be when the
  // destructor calls this late in the run.
  if (!std::exchange(_joined, false) || !G_VorlaNetworkMgr || !G_GameNetworker) return;
  G_VorlaNetworkMgr->RemoveNetworkDelegate(*this);
  G_GameNetworker->RemoveNetworkDelegate(*this);
  G_GameNetworker->HandOnOnlyTheLatest({});
}

// True means that the code has a route here, even if the message was then dropped.
bool DZData::OnMessage(Command code, const Json& reply) {
  const auto route = _routes.find(code);
  if (route == _routes.end()) return false;
  const Json result = reply["result"];
  if (result.isNull()) {
    // An empty relief gift is accepted without a warning; other null results are logged and go no
    // further.
    if (code == Code::DZ_RELIEF_GIFT) return true;
    const bool fromTable = code == Code::DZ_KICKED_OUT || code == Code::DZ_DROP_DOWN_TIPS;
    logWarning("{} {}", fromTable ? "dz invalid msg" : "invalid msg",
               static_cast<std::uint32_t>(code));
    return true;
  }
  try {
    route->second(result);
  } catch (const InvalidMessage&) {
    logWarning("invalid msg {}", static_cast<std::uint32_t>(code));
  }
  return true;
}

void DZData::OnLogin(Command code, const Json& result) {
  // Stored before the event, so a listener that asks `GetUserInfo` or `GetGold` gets the new
  // record.
  _userInfo = LoginInfoDZ::From(result);
  G_Events->dispatch(code == Code::DZ_LOGIN ? Event::DZ_LOGIN : Event::DZ_RELOGIN, _userInfo);
}

void DZData::OnGoldChange(const Json& result) {
  const auto change = GoldChangeDZ::From(result);
  DropUnless(change.has_value());
  // Asks whether the gold is present, not whether it is above zero: a gold of 0 is stored and
  // announced, while a missing one ends here without a warning.
  if (!change->gold) return;
  SetGold(*change->gold);
  G_Events->dispatch(Event::DZ_GOLD_CHANGE, *change);
}

// Raises no event; the notices are unwrapped and join the queue in one call.
void DZData::OnMarquee(const Json& result) {
  std::vector<MarqueeNotice> notices;
  for (MarqueeNoticeDZ& notice : result.list(MarqueeNoticeDZ::From)) {
    notices.push_back(std::move(notice.notice));
  }
  _notices.Add(notices);
}

}  // namespace vorla::dz
