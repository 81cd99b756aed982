#pragma once

#include <string>

#include "app/lobby/common/WireId.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// One game that the hall offers.
struct GameListEntry {
  std::string gameName;  ///< its key, also for the stored version of its pack
  std::string name;
  int type = 0;
  std::string mainClass;  ///< a class path, or "1" the contest rooms, or a word that a game names
  std::string resPath;
  std::string versionFile;
  std::string hall_icon;
  bool hot = false;
  bool isplay = false;
  std::string isdownload;  ///< if not empty, shown instead of entering

  static GameListEntry From(const Json& json);
};

/// Where a game is played.
struct EnterGameReply {
  int gtype = 0;
  std::string ip;
  int port = 0;
  std::string token;
  WireId game_id;

  static EnterGameReply From(const Json& json);
};

/// The game to which the server wants the player to return.
struct DesignatedGame {
  std::string mainClass;
  std::string msg;

  static DesignatedGame From(const Json& json);
};

}  // namespace vorla
