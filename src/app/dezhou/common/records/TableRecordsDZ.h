#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/dezhou/common/IdDZ.h"
#include "app/dezhou/common/records/FieldsDZ.h"
#include "engine/core/encoding/Json.h"

namespace vorla::dz {

/// One seated player. Left out of its list when its seat is not one of the five.
struct SeatRecordDZ {
  int sit_id = 1;
  IdDZ player_id;
  std::string nickname;
  std::string nickname2;  ///< shown to others while `masking`
  bool masking = false;
  std::string picture;   ///< a built-in head's number or a web address
  std::string picture2;  ///< a built-in head's number, "1" unless a usable one was sent
  Chips bet = 0;         ///< the stack on the table
  Chips curr_wager = 0;  ///< put in during this betting round
  bool is_translucent = false;
  int sex = 0;  ///< 2 female
  // The stats card shows these as they come.
  std::string level;
  std::string gold;
  std::string total_game_count;
  std::string incoming_rate;
  std::string win_rate;
  std::string showdown_rate;
  std::string biggest_single_win_bet;
  std::vector<CardCode> best_card;
  std::string best_card_type;
  std::string signature;
  std::string signature2;

  static std::optional<SeatRecordDZ> From(const Json& json);
};

/// The seats of a list, each seat at most once.
std::vector<SeatRecordDZ> SeatsOf(const Json& list);

/// One of the legal actions.
struct ActionButtonDZ {
  bool is_visible = false;
  Chips num = 0;

  static ActionButtonDZ From(const Json& json);
};

/// One of the phone's quick bets.
struct QuickBetDZ {
  bool is_visible = false;
  bool is_enable = false;
  Chips num = 0;
  std::string name;
  int type = 0;  ///< 0 a multiple of the big blind, else a share of the pot

  bool IsBigBlinds() const { return type == 0; }

  static QuickBetDZ From(const Json& json);
};

/// The legal actions of the player to act.
struct TurnButtonsDZ {
  ActionButtonDZ call;
  ActionButtonDZ raise;  ///< `num` is the least raise above the call
  ActionButtonDZ allin;
  ActionButtonDZ check;
  ActionButtonDZ fold;
  std::optional<Chips> cur_max_bet;  ///< a pot-limit table's cap, in place of all-in
  std::vector<QuickBetDZ> quick_bet;

  static TurnButtonsDZ From(const Json& json);
};

/// One automatic-action box.
struct AutoBoxDZ {
  bool is_visible = false;
  bool is_select = false;
  Chips num = 0;

  static AutoBoxDZ From(const Json& json);
};

/// The phone's automatic-action boxes while another seat acts.
struct AutoActionViewDZ {
  AutoBoxDZ check_or_fold;
  AutoBoxDZ auto_check;
  AutoBoxDZ auto_call;  ///< `num` is the amount to call
  AutoBoxDZ follow_any_note;

  /// Nothing for an absent or empty record, which shows no box.
  static std::optional<AutoActionViewDZ> From(const Json& json);
};

/// The table and its seated players.
struct TableInfoDZ {
  IdDZ id;
  std::string name;
  Chips small_blind = 0;
  Chips big_blind = 0;
  bool pot_limit = false;
  Chips cost = 0;
  Chips cost_max = 0;
  Chips min_enter_gold = 0;
  int operation_cd = DEFAULT_TURN_SECONDS;  ///< seconds a turn lasts, at least 1
  std::string state;                        ///< "waiting" while no hand runs
  Chips main_pot = 0;
  std::vector<Chips> side_pots;  ///< at most four
  Chips pot = 0;
  std::vector<SeatRecordDZ> sits;

  bool IsWaiting() const { return state == "waiting"; }

  static TableInfoDZ From(const Json& json);
};

/// A table as it stands, to open or to rebuild.
struct TableSnapshotDZ {
  TableInfoDZ table;
  std::vector<CardCode> my_card;  ///< none or two
  std::vector<CardCode> cards;    ///< the board so far, at most five
  int turn_id = 0;                ///< the seat to act, 0 for none
  std::optional<int> free_cd;     ///< seconds left of the running turn
  std::optional<TurnButtonsDZ> buttons;
  std::optional<AutoActionViewDZ> auto_control_show_view;
  std::string card_type_str;
  bool isReconnect = false;
  bool is_callback_hall = false;

  /// Nothing without a `table`, unless the user is sent back to the rooms, which needs none.
  static std::optional<TableSnapshotDZ> From(const Json& json);
};

}  // namespace vorla::dz
