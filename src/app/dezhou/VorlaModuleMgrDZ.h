#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"
#include "engine/core/encoding/Json.h"

namespace vorla::dz {

/// Where the game server is and how to log in to it, as the hall said last.
struct ConnectDataDZ {
  int gtype = 0;
  std::string ip;
  int port = 0;
  std::string token;
  Json gameId;

  /// Nothing without an address to connect to.
  static std::optional<ConnectDataDZ> From(const EnterGameReply& reply);
};

/// One visit to Hold'em: it owns the game connection from the login to the way back to the
/// lobby, reconnects after a drop, and shows one screen at a time: the loading bar, the Hold'em
/// hall, the rooms and the table.
class VorlaModuleMgrDZ : public VorlaModuleMgr {
public:
  /// Attempts after a drop before the player is offered the way back.
  static constexpr int MAX_RECONNECTIONS = 10;

  /// Without a server the player is told so and returns to the lobby.
  explicit VorlaModuleMgrDZ(const std::optional<EnterGameReply>& server);

  /// `isSend`: the hall announces itself to the server, as after the loading bar.
  void OnHallDZ(bool isSend = false);
  void OnRoomDZ();

  /// Back to the lobby, a moment later, where the tip shows if there is one; once however often
  /// it is asked.
  void ExitGames(std::string_view tip = {});

  const std::optional<ConnectDataDZ>& GetConnectData() const { return _connectData; }
  int GetReconnectionNum() const { return _reconnectionNum; }

private:
  void OnShow() override;
  void OnClose() override;
  void OnLoadingOver() override;
  void OnChangeModule() override {}

  void Listen();
  void OnConnected();
  void OnLogin(const std::string& msg);
  void OnEnterGame(const EnterGameReply& reply);
  void GameReLogin();
  void ConnectNow();
  void SendLogin(bool again) const;
  void LeaveForGood();

  std::optional<ConnectDataDZ> _connectData;
  bool _isLoadingScene = false;
  int _reconnectionNum = 0;
  // Frames of the clock.
  std::int64_t _attemptStarted = 0;  ///< when the last attempt began
  std::int64_t _lastDrop = -1;       ///< when the last attempt ended
  std::int64_t _nextAttempt = 0;     ///< when the attempt after it begins
  bool _leaving = false;             ///< no reconnection from here on
  bool _exitStarted = false;         ///< the way back is under way
};

}  // namespace vorla::dz
