#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lobby/common/WireId.h"
#include "engine/core/Clock.h"

namespace vorla {

/// Gold that a player has put up for others to guess at.
struct GoldSquarePost {
  WireId consign_id;
  std::string player_id;
  std::string sender_name;
  std::string sender_picture;
  std::string message;
  std::string picture_url;
  std::string desc;
  std::string gold;

  static GoldSquarePost From(const Json& json);
};

/// Something that the player has done on the square.
struct GoldSquareRecord {
  WireId consign_id;
  std::string title;
  std::string type;
  std::string status;
  std::string gainer_name;
  UnixTime time = 0;

  static GoldSquareRecord From(const Json& json);

  bool CanBeWithdrawn() const { return status == "未领取"; }
};

struct WelfareBoard {
  std::optional<std::vector<GoldSquarePost>> list;
  std::optional<std::string> desc;

  static WelfareBoard From(const Json& json);
};

struct OperationBoard {
  std::vector<GoldSquareRecord> list;

  static OperationBoard From(const Json& json);
};

struct GoldSquareReply {
  std::string msg;
  bool done = false;
  WireId goods_id;

  static GoldSquareReply From(const Json& json);
};

}  // namespace vorla
