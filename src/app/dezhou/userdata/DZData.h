#pragma once

#include <functional>
#include <map>

#include "app/dezhou/common/records/HallRecordsDZ.h"
#include "app/lobby/config/Message.h"
#include "app/lobby/network/NetworkDelegate.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/messages/NoticeQueue.h"

namespace vorla::dz {

/// Where every Hold'em message enters: it turns each reply and push into the event of the same
/// name with the decoded result, and keeps the user's Hold'em record. It joins the connections
/// while the game is shown and stays for the whole run.
class DZData : public NetworkDelegate {
public:
  DZData();
  DZData(const DZData&) = delete;
  DZData& operator=(const DZData&) = delete;
  ~DZData() override;

  /// Joins the hall connection, after its data parts, and the game connection; once, however
  /// often it is called.
  void addToDelegate();

  /// Leaves both connections.
  void OnClear();

  bool IsDelegate() const { return _joined; }

  /// 0 until a login reply said otherwise.
  Chips GetGold() const { return _userInfo.gold; }
  void SetGold(Chips gold) { _userInfo.gold = gold; }

  /// The last login reply, refused or not.
  const LoginInfoDZ& GetUserInfo() const { return _userInfo; }

  bool OnMessage(vorla::VorlaCommand code, const Json& reply) override;

  /// The notices that the ticker shows; a line may name the table that a tap on it goes to.
  NoticeQueue& GetNotices() { return _notices; }

private:
  using Route = std::function<void(const Json& result)>;

  /// Raises the message's event with its decoded result.
  template <class Payload>
  void Relay(const Message<Payload>& message);
  void Relay(const Message<>& message);
  template <class... Payloads>
  void RelayAll(const Message<Payloads>&... messages) {
    (Relay(messages), ...);
  }
  void OnLogin(vorla::VorlaCommand code, const Json& result);
  void OnGoldChange(const Json& result);
  void OnMarquee(const Json& result);

  std::map<vorla::VorlaCommand, Route> _routes;
  LoginInfoDZ _userInfo;
  NoticeQueue _notices{NoticeQueue::Early::Ignore};
  bool _joined = false;
};

inline constexpr DataKey<DZData> DZ_DATA{"src.app.dezhou.userdata.DZData"};

/// The one router, made on first use and kept for the whole run.
DZData& GetDZData();

}  // namespace vorla::dz
