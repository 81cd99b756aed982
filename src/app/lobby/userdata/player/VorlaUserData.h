#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/messages/NoticeQueue.h"
#include "app/lobby/userdata/records/player/UserInfo.h"
#include "app/lobby/userdata/records/rewards/ItemConfigEntry.h"

namespace vorla {

class VorlaRoomData;

enum class AccountKind { Guest = 0, Phone = 1, WeChat = 4 };

/// The player, and what the hall knows about them outside the contest rooms.
class VorlaUserData : public IVorlaData {
public:
  using ItemList = std::map<std::string, ItemConfigEntry>;

  explicit VorlaUserData(VorlaRoomData& rooms);

  /// Takes the record of a login, and raises `LOGIN_SUCCESS`.
  void LogIn(UserInfo info);
  bool HasUserInfo() const { return _userInfo.has_value(); }

  /// A fault before the first login, as is everything else that reads the record.
  const UserInfo& GetUserInfo() const;

  std::int64_t GetGold() const { return GetUserInfo().gold; }
  std::int64_t GetTicket() const { return GetUserInfo().ticket; }
  std::int64_t GetEXP() const { return GetUserInfo().exp; }
  int GetLevel() const { return GetUserInfo().level; }
  int GetPayed() const { return GetUserInfo().payed; }

  /// Both raise their event. Offline, the gold is also stored.
  void SetGold(std::int64_t amount);
  void SetTicket(std::int64_t count);

  // What the login said; a later record does not change these.
  const std::vector<GameListEntry>& GetGameList() const { return _gameList; }
  const std::string& GetDDZIP() const { return _ddzIp; }
  int GetLoginTimes() const { return _loginTimes; }

  bool GetHasNewMail() const { return _hasNewMail; }
  void SetHasNewMail(bool hasNewMail) { _hasNewMail = hasNewMail; }
  bool GetIsFirstLogin() const { return _isFirstLogin; }
  void SetIsFirstLogin(bool isFirst) { _isFirstLogin = isFirst; }

  // What the host says about the account.
  AccountKind GetIsGuest() const { return _accountKind; }
  void SetIsGuest(AccountKind kind) { _accountKind = kind; }
  const std::string& GetPhone() const { return _phone; }
  void SetIPhone(std::string phone) { _phone = std::move(phone); }
  const std::string& GetWeChatNick() const { return _weChatNick; }
  void SetWeChatNick(std::string nickname) { _weChatNick = std::move(nickname); }
  const std::string& GetWeChatUrl() const { return _weChatUrl; }
  void SetWeChatUrl(std::string address) { _weChatUrl = std::move(address); }

  /// Tells a re-login where the player is.
  int GetCurrentReScene() const { return _reconnectScene; }
  void SetCurrentReScene(int scene) { _reconnectScene = scene; }

  const ItemList& GetItemList() const { return _itemList; }
  NoticeQueue& GetNotices() { return _notices; }

  /// A game that the player left unfinished.
  std::optional<DesignatedGame> designatedgame;

  /// The `type` of the game whose card the player chose last: the lobby comes back to it.
  std::optional<int> lastGameType;

private:
  void HandleRecordChanges();
  void RelayNotices();
  void RelayFeatures();

  UserInfo& RecordToChange();
  void ReplaceRecord(const Json& result);
  void OnReLogin(const Json& result);
  void OnPlayerChange(const Json& result);
  void OnNameChange(const Json& result);
  void OnItemConfig(const Json& result);
  void OnDesignatedGame(const Json& result);
  static void OnActivities(const Json& result);
  static void OnPayState(const Json& result);

  VorlaRoomData& _rooms;
  std::optional<UserInfo> _userInfo;
  std::vector<GameListEntry> _gameList;
  std::string _ddzIp;
  int _loginTimes = 2;
  bool _hasNewMail = false;
  bool _isFirstLogin = true;
  AccountKind _accountKind = AccountKind::Guest;
  std::string _phone;
  std::string _weChatNick;
  std::string _weChatUrl;
  int _reconnectScene = 0;
  ItemList _itemList;
  NoticeQueue _notices{NoticeQueue::Early::Wait};
};

}  // namespace vorla
