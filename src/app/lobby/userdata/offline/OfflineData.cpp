/*
 * Builds the records that offline play uses where a server would have sent them: the player, the
 * rooms, the shop and a game's result. One table of stakes feeds the room list, the entry costs
 * and the prizes, so what a room shows is also what it charges and pays. Nothing here keeps state;
 * each call builds its records afresh.
 */
#include "app/lobby/userdata/offline/OfflineData.h"

#include <algorithm>

#include <fmt/core.h>

namespace vorla::OfflineData {
namespace {

struct Stake {
  RoomId room;
  std::string_view name;
  std::int64_t cost;
  std::int64_t prize;
};

// The first row has a second role: Prize and GLOBAL_GAMEEND fall back on it for an unknown room.
// Its id is also the one in GLOBAL_Sign, whose cost decides at login whether the stored gold is
// still enough to play with.
constexpr Stake STAKES[] = {
    {100001, "金币赛", 28, 56},
    {100002, "进阶金币赛", 35, 70},
    {100003, "高手金币赛", 50, 100},
};

// 3,153,600,000 seconds, which a 32-bit int cannot hold: starting from UnixTime makes the whole
// product be worked out in the wider type.
constexpr UnixTime CENTURY = UnixTime{100} * 365 * 24 * 3600;

// Null for a room outside the table, so each caller has to choose its own fallback.
const Stake* FindStake(RoomId room) {
  const auto* found = std::ranges::find(STAKES, room, &Stake::room);
  return found == std::end(STAKES) ? nullptr : found;
}

// The show and hide times lie a century either side of NOW_TIME, the clock that OfflineHall opens
// the rooms with, so a room is always within them. Room 100001 costs "GOLD,28" and pays "GOLD,56",
// to rank 1 alone.
ContestRoom RoomOf(const Stake& stake) {
  return {.id = stake.room,
          .name = std::string(stake.name),
          .isWaiting = true,
          .is_visible = true,
          .show_time = NOW_TIME - CENTURY,
          .hide_time = NOW_TIME + CENTURY,
          .front_only_tag = std::string(stake.name),
          .sort_weight = stake.room,
          .open_type = OpenType::People,
          .open_min_number = GLOBAL_Sign.roomPlayerNumber,
          .open_max_number = GLOBAL_Sign.roomPlayerNumber,
          .enroll_cost = fmt::format("GOLD,{}", stake.cost),
          .enroll_cost_desc = fmt::format("{}金币", stake.cost),
          .fight_type = FightType::DINGJU,
          .round_number = 1,
          .elimination_remain_number = GLOBAL_Sign.roomPlayerNumber,
          .curr_round_number = 1,
          .rewards = {{1, 1, fmt::format("GOLD,{}", stake.prize)}}};
}

std::vector<GameListEntry> GameList() {
  return {
      {.gameName = "tavlo_doudizhu", .name = "斗地主", .type = 1, .mainClass = "1", .isplay = true},
      {.gameName = "tavlo_dezhou",
       .name = "德州扑克",
       .type = 2,
       .mainClass = "src.app.dezhou.VorlaModuleMgrDZ",
       .resPath = "/res/dezhou",
       .versionFile = "res/dezhou/dezhou_100",
       .hot = true,
       .isplay = true},
      {.gameName = "tavlo_shuiguoji",
       .name = "水果机",
       .type = 3,
       .mainClass = "2",
       .isplay = true},
      {.gameName = "tavlo_niuniu",
       .name = "百人牛牛",
       .type = 4,
       .mainClass = "src.app.niuniu.VorlaModuleMgrNN",
       .resPath = "/res/niuniu",
       .versionFile = "res/niuniu/niuniu_100"},
      {.gameName = "tavlo_shuihuzhuan", .name = "水浒传", .type = 5},
  };
}

// GoldPack(1008, 300, 30) sells "GOLD,300" for "MONEY,30,30". The price also names the picture,
// here vl_hall_shop_30.png, so a pack at a new price refers to a new picture.
ShopRow GoldPack(int id, int gold, int yuan) {
  return {.shop_ID = WireId(id),
          .shop_TYPE = 1,
          .item_NAME = fmt::format("{}币", gold),
          .item_PRICE = fmt::format("MONEY,{0},{0}", yuan),
          .shop_ITEM = fmt::format("GOLD,{}", gold),
          .shop_ITEM_ICON = fmt::format("vl_hall_shop_{}.png", yuan),
          .item_DESCRIPTION = fmt::format("{}币", gold)};
}

}  // namespace

// The 12000 gold is a starting sum: OfflineHall::LogIn puts the stored amount in its place if that
// covers the first room's cost.
UserInfo GLOBAL_UserData() {
  return {.id = "10028",
          .sdk_id = WireId("10028"),
          .channel = "AppStore",
          .version = "2.0.0",
          .nickname = "小明",
          .picture = "29",
          .picture2 = "45",
          .max_exp = 10,
          .gold = 12000,
          .ticket = 2,
          .payed = 1,
          .ddz_ip = "127.0.0.1",
          .login_times = 6,
          .gameList = GameList()};
}

std::vector<ContestRoom> GLOBAL_RoomList() {
  std::vector<ContestRoom> rooms;
  std::ranges::transform(STAKES, std::back_inserter(rooms), RoomOf);
  return rooms;
}

std::vector<ShopRow> GLOBAL_SHOP() {
  return {GoldPack(1008, 300, 30), GoldPack(1009, 500, 50)};
}

ContestResult GLOBAL_GAMEEND(const OfflineGame& game) {
  const Stake& stake = *(FindStake(game.room) ? FindStake(game.room) : STAKES);
  const std::string prize = game.won ? fmt::format("GOLD,{}", stake.prize) : "";
  std::vector<OfflinePlayer> players = game.players;
  // Of equal points, a winner is named first and a loser last.
  const auto ahead = [won = game.won](const OfflinePlayer& one, const OfflinePlayer& other) {
    if (one.points != other.points) return one.points > other.points;
    // Only a pair with the player in it gets an order here. Two others with equal points compare
    // as equal, and the stable sort leaves them as they were given.
    return won ? one.isPlayer && !other.isPlayer : !one.isPlayer && other.isPlayer;
  };
  std::ranges::stable_sort(players, ahead);

  // rewardRank follows the outcome of the game, whereas myRank is filled in below from the order
  // of points.
  ContestResult result{.roomId = GLOBAL_Sign.roomId,
                       .roomName = std::string(stake.name),
                       .rewards = prize,
                       .rewardRank = game.won ? 1 : 0,
                       .notice_ticket = game.won ? 1230 : 0};
  for (const OfflinePlayer& player : players) {
    // Ranks count the rows already added, so equal points still get different ranks: a winning
    // player on 40 beside another on 40 and a third on -80 is 1, and the others are 2 and 3.
    const int rank = static_cast<int>(result.ranks.size()) + 1;
    if (player.isPlayer) result.myRank = rank;
    result.ranks.push_back({player.nickname, rank, player.isPlayer ? prize : "", player.points});
  }
  return result;
}

std::int64_t EntryCost(RoomId room) {
  const Stake* stake = FindStake(room);
  return stake ? stake->cost : 0;
}

std::int64_t Prize(RoomId room) {
  const Stake* stake = FindStake(room);
  return (stake ? stake : STAKES)->prize;
}

}  // namespace vorla::OfflineData
