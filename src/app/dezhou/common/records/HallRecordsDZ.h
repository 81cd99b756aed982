#pragma once

#include <optional>
#include <string>

#include "app/dezhou/common/IdDZ.h"
#include "app/dezhou/common/records/FieldsDZ.h"
#include "app/lobby/userdata/records/messages/MarqueeNotice.h"
#include "engine/core/encoding/Json.h"

namespace vorla::dz {

/// What a login or a relogin sends: the hall's user id, the game the hall opened and its token.
struct LoginRequestDZ {
  Json uid;
  std::string version;
  std::string device;
  Json game_id;
  std::string token;

  Json ToJson() const;
};

/// The user as the game server knows the user; a `msg` refuses the login.
struct LoginInfoDZ {
  std::string msg;
  IdDZ id;
  std::string nickname;
  std::string picture;
  Chips gold = 0;

  static LoginInfoDZ From(const Json& json);
};

/// Nothing when `old` or `new` is missing; `gold` absent when the gold stays.
struct GoldChangeDZ {
  std::optional<Chips> gold;

  static std::optional<GoldChangeDZ> From(const Json& json);
};

/// A text for the user; empty for nothing to say.
struct ServerTextDZ {
  std::string msg;

  static ServerTextDZ From(const Json& json);
};

/// One blind level.
struct RoomOptionDZ {
  IdDZ option_id;
  std::string option_title;  ///< small and big blind joined by "/"

  static RoomOptionDZ From(const Json& json);
};

/// One table of a blind level.
struct RoomListRowDZ {
  IdDZ id;
  IdDZ table_id;
  int people = 0;
  int max_limit_player_num = SEAT_COUNT;  ///< at least 1
  std::string limit;                      ///< least and most buy-in joined by "/"

  bool IsFull() const { return people >= max_limit_player_num; }

  static RoomListRowDZ From(const Json& json);
};

/// The answer when the table has loaded: whether a hand runs.
struct LoadCompleteDZ {
  std::string state;  ///< "waiting" while no hand runs
  Chips pot = 0;

  bool IsWaiting() const { return state == "waiting"; }

  static LoadCompleteDZ From(const Json& json);
};

/// A ticker notice that may name the table a tap on it goes to.
struct MarqueeNoticeDZ {
  MarqueeNotice notice;
  IdDZ table_id;

  static MarqueeNoticeDZ From(const Json& json);
};

/// A top-up of the stack at the table.
struct TopUpRequestDZ {
  Chips num = 0;
  bool is_set_default_buy_bet = false;  ///< top up by itself from now on

  Json ToJson() const;
};

/// What the phone's automatic-action boxes ask the server to do on the user's next turn.
enum class AutoActionDZ {
  None = 0,
  CheckOrFold = 1,
  Check = 2,
  CallShown = 3,
  CallAny = 4,
};

Json AutoActionRequest(AutoActionDZ action);

}  // namespace vorla::dz
