/*
 * Keeps the player's record and the hall state around it, fed by server replies or, offline, by a
 * direct call to LogIn. The constructor ties each command to a handler, which checks the reply and
 * changes the state before it raises an event. A full record comes in through LogIn or
 * ReplaceRecord, and both pass the enrolled room on to the room data. Changes to single fields
 * need a record to exist: a reply that comes too early is dropped, while a direct call to a setter
 * or getter is a fault.
 */
#include "app/lobby/userdata/player/VorlaUserData.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/offline/OfflineData.h"
#include "app/lobby/userdata/records/player/LogoutSummary.h"
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"
#include "engine/storage/Storage.h"
#include "host/Host.h"

namespace vorla {
namespace {

constexpr int PAYMENT_SOURCE = 1;

enum class ReloginType { OnEntering = 0, AtOnce = 1 };

}  // namespace

VorlaUserData::VorlaUserData(VorlaRoomData& rooms) : _rooms(rooms) {
  using enum VorlaCommand;
  OnReply(LOGIN, [this](const Json& result) {
    DropUnless(result.isObject());
    LogIn(UserInfo::From(result));
  });
  OnReply(RE_LOGIN, &VorlaUserData::OnReLogin);
  OnReply(GET_USER_INFO, [this](const Json& result) {
    ReplaceRecord(result);
    DispatchCustomEvent(VorlaEvent::GET_USER_INFO, GetUserInfo());
  });
  OnReply(LOGOUT, [](const Json& result) {
    Require(result);
    G_Host->analytics().signOut();
    DispatchCustomEvent(VorlaEvent::LOGOUT, LogoutSummary::From(result));
  });
  OnReply(ROOM_GAME_LIST, [this](const Json& result) {
    Require(result, {"gameList"});
    _gameList = result["gameList"].list(GameListEntry::From);
    DispatchCustomEvent(VorlaEvent::ROOM_GAME_LIST);
  });
  OnReply(MARQUEE, [this](const Json& result) {
    Require(result);
    _notices.Add(result.list(MarqueeNotice::From));
    DispatchCustomEvent(VorlaEvent::MARQUEE);
  });
  // The content is ignored: the arrival of the notice is all that counts.
  OnReply(NEW_MAIL_NOTICE, [this](const Json&) {
    _hasNewMail = true;
    DispatchCustomEvent(VorlaEvent::NEW_MAIL_NOTICE);
  });
  OnReply(GET_GAME_ITEM_LIST, &VorlaUserData::OnItemConfig);
  OnReply(ENTER_DESIGNATEDGAME, &VorlaUserData::OnDesignatedGame);
  OnReply(GET_ACTIVITY_TYPE, OnActivities);
  OnReply(GET_PAY_STATE, OnPayState);
  HandleRecordChanges();
  RelayNotices();
  RelayFeatures();
}

void VorlaUserData::HandleRecordChanges() {
  using enum VorlaCommand;
  OnReply(PLAYER_CHANGE, &VorlaUserData::OnPlayerChange);
  OnReply(CHANGE_NAME, &VorlaUserData::OnNameChange);
  OnReply(TICKET_CHANGE_NOTICE, [this](const Json& result) {
    Require(result, {"old", "new"});
    // Comes before SetTicket, which would treat a missing record as a fault rather than drop the
    // notice.
    DropUnless(HasUserInfo());
    // A notice without a ticket number leaves the count alone and raises no event.
    if (const auto tickets = result["new"]["ticket"].integer()) SetTicket(*tickets);
  });
  OnReply(CHANGE_SEX, [this](const Json& result) {
    Require(result, {"sex"});
    RecordToChange().sex = result["sex"].smallIntegerOr(0);
    DispatchCustomEvent(VorlaEvent::CHANGE_SEX, _userInfo->sex);
  });
  OnReply(CHANGE_SIGNATURE, [this](const Json& result) {
    Require(result, {"signature"});
    RecordToChange().signature = result["signature"].textOr();
    DispatchCustomEvent(VorlaEvent::CHANGE_SIGNATURE, _userInfo->signature);
  });
  OnReply(CHANGE_HEADPIC, [this](const Json& result) {
    Require(result);
    RecordToChange().picture = result["picture"].textOr();
    DispatchCustomEvent(VorlaEvent::CHANGE_HEADPIC, _userInfo->picture);
  });
  OnReply(PODIUM_INFO, [this](const Json& result) {
    Require(result);
    RecordToChange().delivery = DeliveryDetails::From(result);
    DispatchCustomEvent(VorlaEvent::PODIUM_INFO);
  });
}

void VorlaUserData::LogIn(UserInfo info) {
  // These copies are taken before the record is moved away below. They also let the login's values
  // outlast the records that ReplaceRecord puts in later.
  _ddzIp = info.ddz_ip;
  _gameList = info.gameList;
  _loginTimes = info.login_times;
  _hasNewMail = info.has_new_mail;
  _userInfo = std::move(info);
  // Reads the stored record, since info has been moved from by now.
  _rooms.SetCurrRoomId(_userInfo->enrolled_room_id);
  G_Host->analytics().signIn(_userInfo->id);
  // Raised last, so that listeners find the record, the room and the copied values all in place.
  DispatchCustomEvent(VorlaEvent::LOGIN_SUCCESS);
}

const UserInfo& VorlaUserData::GetUserInfo() const {
  expect(HasUserInfo(), "there is no player record before the first login");
  return *_userInfo;
}

void VorlaUserData::SetGold(std::int64_t amount) {
  expect(HasUserInfo(), "there is no gold before the first login");
  _userInfo->gold = amount;
  // The storage writes it with the next frame, on a thread of its own: waiting here for the disk
  // held up the frame that takes a table's stake or shows a prize, by as much as 300 ms while
  // other programs wrote much.
  if (G_Settings->GLOBAL_ISDANJI) G_Storage->setInteger(OfflineData::GOLD_KEY, amount);
  DispatchCustomEvent(VorlaEvent::GOLD_CHANGE, amount);
}

void VorlaUserData::SetTicket(std::int64_t count) {
  expect(HasUserInfo(), "there are no tickets before the first login");
  _userInfo->ticket = count;
  DispatchCustomEvent(VorlaEvent::TICKET_CHANGE, count);
}

// For reply handlers: a change that arrives before the first login is dropped here, so the
// reference returned always has a record behind it.
UserInfo& VorlaUserData::RecordToChange() {
  DropUnless(HasUserInfo());
  return *_userInfo;
}

// Replaces the record whole, so a field that the reply leaves out falls back to what
// UserInfo::From gives it, not to its earlier value.
void VorlaUserData::ReplaceRecord(const Json& result) {
  DropUnless(result.isObject());
  _userInfo = UserInfo::From(result);
  _rooms.SetCurrRoomId(_userInfo->enrolled_room_id);
}

void VorlaUserData::OnReLogin(const Json& result) {
  using enum VorlaCommand;
  // The new record has to be in place first, because GetUserInfo below reads it for the event.
  ReplaceRecord(result);
  for (const VorlaCommand refresh : {GET_ROOM_LIST, GET_VIDEO_LIST, GET_USER_INFO}) {
    G_VorlaNetworkMgr->SendMsg(refresh);
  }
  DispatchCustomEvent(VorlaEvent::RE_LOGIN, GetUserInfo());
}

void VorlaUserData::OnPlayerChange(const Json& result) {
  Require(result, {"old", "new"});
  // Taken before SetGold, which would fault if there were no record.
  UserInfo& record = RecordToChange();
  // Only the fields present in "new" take effect: with just gold 500 in it, the gold changes while
  // exp, level and payed stay as they are. "old" must be there but is not read.
  const Json changed = result["new"];
  if (const auto gold = changed["gold"].integer()) SetGold(*gold);
  record.exp = changed["exp"].integerOr(record.exp);
  // A level in the reply raises LEVEL_UP even if it equals the present one; no comparison is made.
  if (const auto level = changed["level"].smallInteger()) {
    record.level = *level;
    DispatchCustomEvent(VorlaEvent::LEVEL_UP, *level);
    G_Host->analytics().setLevel(*level);
  }
  record.payed = changed["payed"].smallIntegerOr(record.payed);
}

void VorlaUserData::OnNameChange(const Json& result) {
  Require(result, {"name"});
  UserInfo& record = RecordToChange();
  // Unlike a player change, this sets all four fields, so a reply without a prompt clears the
  // earlier one.
  record.nickname = result["name"].textOr();
  record.is_change_name = result["is_change_name"].flag();
  record.prompt_str = result["prompt_str"].textOr();
  record.prompt_type = result["prompt_type"].smallIntegerOr(0);
  DispatchCustomEvent(VorlaEvent::CHANGE_NAME, record.nickname);
}

void VorlaUserData::OnItemConfig(const Json& result) {
  Require(result);
  // Cleared first, so that items absent from the new configuration do not linger. No event
  // follows; readers fetch the list when they need it.
  _itemList.clear();
  for (const auto& [id, entry] : result.members()) {
    _itemList[id] = ItemConfigEntry::From(entry);
  }
}

void VorlaUserData::OnDesignatedGame(const Json& result) {
  Require(result, {"relogin_type"});
  // A relogin_type that is no integer becomes -1, which matches neither case, so the reply has no
  // effect.
  switch (ReloginType{result["relogin_type"].smallIntegerOr(-1)}) {
    // Kept in the public field without an event, for whoever reads it later; the other case
    // announces the game and keeps nothing.
    case ReloginType::OnEntering: designatedgame = DesignatedGame::From(result); break;
    case ReloginType::AtOnce:
      DispatchCustomEvent(VorlaEvent::ENTER_DESIGNATEDGAME, DesignatedGame::From(result));
      break;
  }
}

void VorlaUserData::OnActivities(const Json& result) {
  Require(result);
  auto activities = result.list(ActivityEntry::From);
  // Both ends are excluded: an activity from 100 to 200 is kept from 101 to 199. The clock is read
  // once, so the whole list is judged at the same moment.
  std::erase_if(activities, [now = G_Clock->now()](const ActivityEntry& activity) {
    return now <= activity.start_time || now >= activity.end_time;
  });
  DispatchCustomEvent(VorlaEvent::GET_ACTIVITY_TYPE, activities);
}

void VorlaUserData::OnPayState(const Json& result) {
  Require(result, {"goodsCfgId"});
  // Zero ends the matter with no event. A goodsCfgId that is not an integer is not equal to 0 and
  // goes on.
  if (result["goodsCfgId"].integer() == 0) return;
  DispatchCustomEvent(VorlaEvent::GET_PAY_STATE, PayState::From(result));
  const auto price = result["price"].number();
  const auto gold = result["gold"].integer();
  // Tests that both values are present, not that they differ from zero: a price of 0 is still
  // reported.
  if (price && gold) G_Host->analytics().pay(*price, PAYMENT_SOURCE, *gold);
}

}  // namespace vorla
