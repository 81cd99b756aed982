#pragma once

#include <string_view>
#include <vector>

#include "app/lobby/userdata/records/contest/ContestResult.h"
#include "app/lobby/userdata/records/player/UserInfo.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"

/// What the hall runs on when there is no server.
namespace vorla::OfflineData {

/// "User" and the offline player's id.
inline constexpr std::string_view GOLD_KEY = "User10028";

/// The server's clock when the rooms are opened.
inline constexpr UnixTime NOW_TIME = 1'479'459'468;

/// Every offline game is played as this sign-up, whichever room's stake was paid.
inline constexpr struct {
  RoomId roomId = 100001;
  int roomPlayerNumber = 3;
} GLOBAL_Sign;

UserInfo GLOBAL_UserData();
std::vector<ContestRoom> GLOBAL_RoomList();
std::vector<ShopRow> GLOBAL_SHOP();
/// Who played the offline game just ended, and the points with which each came out of it.
struct OfflinePlayer {
  std::string nickname;
  std::int64_t points = 0;
  bool isPlayer = false;
};

struct OfflineGame {
  RoomId room = 0;
  bool won = false;
  std::vector<OfflinePlayer> players;
};

/// The game's result in the shape of a contest's: its players ranked by their points, and what the
/// offline hall pays for a win.
ContestResult GLOBAL_GAMEEND(const OfflineGame& game);

/// In gold. An unknown room is free, and pays what the first one does.
std::int64_t EntryCost(RoomId room);
std::int64_t Prize(RoomId room);

}  // namespace vorla::OfflineData
