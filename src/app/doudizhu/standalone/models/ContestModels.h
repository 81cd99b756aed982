#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/doudizhu/models/PlayerModel.h"
#include "app/doudizhu/models/TableModel.h"
#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// One contest offer, as the sign-up screen shows it. What the record lacks keeps its default.
struct ContestModel {
  std::int64_t modelId = 0;
  std::int64_t modelPool = 0;
  std::int64_t weekId = 0;
  std::int64_t gameId = 0;
  std::int64_t gameLevel = 1;
  std::string gameOpen;
  std::int64_t gameIsOpen = 0;
  std::int64_t gamePool = 0;
  std::int64_t gamePersonAll = 0;
  std::int64_t gamePerson = 0;
  std::int64_t gameInCoins = 0;
  std::vector<Json> gamePrizeCoins;
  std::vector<Json> gamePrizePoint;
  std::vector<Json> gamePrizeProps;
  std::string gameRule;
  std::int64_t beJoin = 0;
  std::int64_t beQuit = 0;
  std::int64_t joinTime = 0;
  std::int64_t myWeekPoint = 0;
  std::int64_t myWeekRank = 0;
  std::vector<Json> lastWeekRank;
  std::vector<Json> thisWeekRank;
  std::int64_t isOnsale = 0;

  /// The record's members of the same names; the offer names the last one `is_onsale`.
  static ContestModel fromOffer(const Json& offer);
};

/// A seat at a contest table: the seat machine of the game, with fewer fields.
struct PlayerContestModel : SeatMachine {
  std::int64_t uid = 0;
  std::string nickname;
  std::int64_t coin = 0;
  std::int64_t gold = 0;
  std::string gender = "male";
  std::int64_t win_rounds = 0;
  std::int64_t lost_rounds = 0;
  bool landlord = false;
  std::int64_t leftcardsnum = DEALT_HAND_SIZE;
  std::int64_t myseat = 0;
  std::int64_t roomid = 0;
  std::int64_t tableid = 0;
  std::string signature = "'";
  std::int64_t cardscount = DEALT_HAND_SIZE;
  std::vector<Json> cards;
  std::vector<Json> currentCards;
  std::int64_t currentCardType = 1;
  bool openhand = false;
  bool iswinner = false;
  std::int64_t wincoin = 0;
  bool isdelegated = false;

  explicit PlayerContestModel(const Json& record = Json::object());
};

/// A contest table: the table machine of the game, with fewer fields.
struct TableContestModel : TableMachine {
  static constexpr int CountDown = 20;

  std::int64_t baseCoins = 5;
  std::int64_t roomId = 1000;
  std::int64_t tableId = 0;
  std::vector<Json> tables;
  std::int64_t mypos = 1;
  std::vector<Json> publicCards;
  std::int64_t lordtimes = 1;
  std::int64_t originalTimes = 15;
  std::int64_t accumulatedTimes = 15;
  bool isContinueGaming = false;

  explicit TableContestModel(const Json& record = Json::object());
};

}  // namespace vorla::ddz
