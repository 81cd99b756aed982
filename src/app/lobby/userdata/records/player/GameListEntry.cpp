/*
 * Reads the hall's game entries, the place where a game is played, and the game to return to.
 */
#include "app/lobby/userdata/records/player/GameListEntry.h"

namespace vorla {
namespace {

/// Not 0, which is what an entry without a type has.
constexpr int NO_GAME = -1;

}  // namespace

GameListEntry GameListEntry::From(const Json& json) {
  return {.gameName = json["gameName"].textOr(),
          .name = json["name"].textOr(),
          .type = json["type"].smallIntegerOr(0),
          .mainClass = json["mainClass"].textOr(),
          .resPath = json["resPath"].textOr(),
          .versionFile = json["versionFile"].textOr(),
          .hall_icon = json["hall_icon"].textOr(),
          .hot = json["hot"].flag(),
          .isplay = json["isplay"].flag(),
          .isdownload = json["isdownload"].textOr()};
}

EnterGameReply EnterGameReply::From(const Json& json) {
  // A reply without a type gets -1, so it can't match an entry whose missing type became 0. A
  // default-constructed reply holds 0 instead, so only one made here carries that mark.
  return {.gtype = json["gtype"].smallIntegerOr(NO_GAME),
          .ip = json["ip"].textOr(),
          .port = json["port"].smallIntegerOr(0),
          .token = json["token"].textOr(),
          .game_id = WireId(json["game_id"])};
}

DesignatedGame DesignatedGame::From(const Json& json) {
  return {.mainClass = json["mainClass"].textOr(), .msg = json["msg"].textOr()};
}

}  // namespace vorla
