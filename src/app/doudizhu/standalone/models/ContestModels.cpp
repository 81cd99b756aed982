#include "app/doudizhu/standalone/models/ContestModels.h"

namespace vorla::ddz {
namespace {

/// Fills each field that the record has, and leaves the others.
class Reader {
public:
  explicit Reader(const Json& record) : _record(record) {}

  void operator()(std::string_view name, std::int64_t& field) const {
    field = _record[name].integerOr(field);
  }
  void operator()(std::string_view name, std::string& field) const {
    field = _record[name].textOr(field);
  }
  void operator()(std::string_view name, bool& field) const {
    if (_record.has(name)) field = _record[name].flag() && _record[name].integer() != 0;
  }
  void operator()(std::string_view name, std::vector<Json>& field) const {
    if (_record.has(name)) field = _record[name].items();
  }

private:
  Json _record;
};

}  // namespace

ContestModel ContestModel::fromOffer(const Json& offer) {
  ContestModel model;
  const Reader read(offer);
  read("modelId", model.modelId);
  read("modelPool", model.modelPool);
  read("weekId", model.weekId);
  read("gameId", model.gameId);
  read("gameLevel", model.gameLevel);
  read("gameOpen", model.gameOpen);
  read("gameIsOpen", model.gameIsOpen);
  read("gamePool", model.gamePool);
  read("gamePersonAll", model.gamePersonAll);
  read("gamePerson", model.gamePerson);
  read("gameInCoins", model.gameInCoins);
  read("gamePrizeCoins", model.gamePrizeCoins);
  read("gamePrizePoint", model.gamePrizePoint);
  read("gamePrizeProps", model.gamePrizeProps);
  read("gameRule", model.gameRule);
  read("beJoin", model.beJoin);
  read("beQuit", model.beQuit);
  read("joinTime", model.joinTime);
  read("myWeekPoint", model.myWeekPoint);
  read("myWeekRank", model.myWeekRank);
  read("lastWeekRank", model.lastWeekRank);
  read("thisWeekRank", model.thisWeekRank);
  read("is_onsale", model.isOnsale);
  return model;
}

PlayerContestModel::PlayerContestModel(const Json& record) {
  PlayerContestModel& seat = *this;
  const Reader read(record);
  read("uid", seat.uid);
  read("nickname", seat.nickname);
  read("coin", seat.coin);
  read("gold", seat.gold);
  read("gender", seat.gender);
  read("win_rounds", seat.win_rounds);
  read("lost_rounds", seat.lost_rounds);
  read("landlord", seat.landlord);
  read("leftcardsnum", seat.leftcardsnum);
  read("myseat", seat.myseat);
  read("roomid", seat.roomid);
  read("tableid", seat.tableid);
  read("signature", seat.signature);
  read("cardscount", seat.cardscount);
  read("cards", seat.cards);
  read("currentCards", seat.currentCards);
  read("currentCardType", seat.currentCardType);
  read("openhand", seat.openhand);
  read("iswinner", seat.iswinner);
  read("wincoin", seat.wincoin);
  read("isdelegated", seat.isdelegated);
}

TableContestModel::TableContestModel(const Json& record) {
  TableContestModel& table = *this;
  const Reader read(record);
  read("baseCoins", table.baseCoins);
  read("roomId", table.roomId);
  read("tableId", table.tableId);
  read("tables", table.tables);
  read("mypos", table.mypos);
  read("publicCards", table.publicCards);
  read("lordtimes", table.lordtimes);
  read("originalTimes", table.originalTimes);
  read("accumulatedTimes", table.accumulatedTimes);
  read("isContinueGaming", table.isContinueGaming);
}

}  // namespace vorla::ddz
