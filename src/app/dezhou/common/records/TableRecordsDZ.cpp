/*
 * Decodes the standing state of a table: its seats, the legal actions, the automatic-action boxes
 * and the table's own details. TableSnapshotDZ::From is the widest entry point and nests the
 * others, while SeatsOf, TurnButtonsDZ and AutoActionViewDZ also serve the pushes of a running
 * hand. A seat, an automatic-action view or a snapshot can decode to nothing; the remaining
 * records are always built, with a fallback for what is absent.
 */
#include "app/dezhou/common/records/TableRecordsDZ.h"

#include <algorithm>

namespace vorla::dz {
namespace {

/// A built-in head is named by a whole number from 1 up.
std::string HeadNumber(const Json& value) {
  const auto text = value.textOr();
  const auto number = value.integer();
  // Printing the number back and comparing it with the text admits only the plain spelling. "7"
  // passes, while "07" cannot, since a printed number has no leading zero, and so gives "1".
  const bool whole = number && *number >= 1 && std::to_string(*number) == text;
  return whole ? text : "1";
}

}  // namespace

// Only the seat is required. picture is kept as it was sent, but picture2 goes through HeadNumber
// and is therefore never empty.
std::optional<SeatRecordDZ> SeatRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return SeatRecordDZ{.sit_id = *seat,
                      .player_id = IdDZ::From(json["player_id"]),
                      .nickname = TextOf(json["nickname"]),
                      .nickname2 = TextOf(json["nickname2"]),
                      .masking = json["masking"].flag(),
                      .picture = TextOf(json["picture"]),
                      .picture2 = HeadNumber(json["picture2"]),
                      .bet = ChipsOf(json["bet"]),
                      .curr_wager = ChipsOf(json["curr_wager"]),
                      .is_translucent = json["is_translucent"].flag(),
                      .sex = json["sex"].smallIntegerOr(0),
                      .level = TextOf(json["level"]),
                      .gold = TextOf(json["gold"]),
                      .total_game_count = TextOf(json["total_game_count"]),
                      .incoming_rate = TextOf(json["incoming_rate"]),
                      .win_rate = TextOf(json["win_rate"]),
                      .showdown_rate = TextOf(json["showdown_rate"]),
                      .biggest_single_win_bet = TextOf(json["biggest_single_win_bet"]),
                      .best_card = CardsOf(json["best_card"], BOARD_SIZE),
                      .best_card_type = TextOf(json["best_card_type"]),
                      .signature = TextOf(json["signature"]),
                      .signature2 = TextOf(json["signature2"])};
}

// The one way seat lists are decoded, shared by the snapshot, the seating pushes and the full
// redraw, so they all treat bad or repeated seats alike.
std::vector<SeatRecordDZ> SeatsOf(const Json& list) {
  return OnePerSeat(list, "sits", SeatRecordDZ::From);
}

ActionButtonDZ ActionButtonDZ::From(const Json& json) {
  return {.is_visible = json["is_visible"].flag(), .num = ChipsOf(json["num"])};
}

// A missing type reads as 0, which IsBigBlinds takes for a multiple of the big blind and not for a
// share of the pot.
QuickBetDZ QuickBetDZ::From(const Json& json) {
  return {.is_visible = json["is_visible"].flag(),
          .is_enable = json["is_enable"].flag(),
          .num = ChipsOf(json["num"]),
          .name = TextOf(json["name"]),
          .type = json["type"].smallIntegerOr(0)};
}

// All five action buttons are filled whether or not they were sent. cur_max_bet alone stays empty
// when absent, so a table without a cap is not mistaken for one with a cap of 0.
TurnButtonsDZ TurnButtonsDZ::From(const Json& json) {
  return {.call = ActionButtonDZ::From(json["call"]),
          .raise = ActionButtonDZ::From(json["raise"]),
          .allin = ActionButtonDZ::From(json["allin"]),
          .check = ActionButtonDZ::From(json["check"]),
          .fold = ActionButtonDZ::From(json["fold"]),
          .cur_max_bet = json["cur_max_bet"].integer(),
          .quick_bet = json["quick_bet"].list(QuickBetDZ::From)};
}

AutoBoxDZ AutoBoxDZ::From(const Json& json) {
  return {.is_visible = json["is_visible"].flag(),
          .is_select = json["is_select"].flag(),
          .num = ChipsOf(json["num"])};
}

std::optional<AutoActionViewDZ> AutoActionViewDZ::From(const Json& json) {
  // The test is on the record as a whole: a single entry, say auto_call, is enough for all four
  // boxes to be built.
  if (json.size() == 0) return std::nullopt;
  return AutoActionViewDZ{.check_or_fold = AutoBoxDZ::From(json["check_or_fold"]),
                          .auto_check = AutoBoxDZ::From(json["auto_check"]),
                          .auto_call = AutoBoxDZ::From(json["auto_call"]),
                          .follow_any_note = AutoBoxDZ::From(json["follow_any_note"])};
}

TableInfoDZ TableInfoDZ::From(const Json& json) {
  const int turn = json["operation_cd"].smallIntegerOr(0);
  return {.id = IdDZ::From(json["id"]),
          .name = TextOf(json["name"]),
          .small_blind = ChipsOf(json["small_blind"]),
          .big_blind = ChipsOf(json["big_blind"]),
          .pot_limit = json["pot_limit"].flag(),
          .cost = ChipsOf(json["cost"]),
          .cost_max = ChipsOf(json["cost_max"]),
          .min_enter_gold = ChipsOf(json["min_enter_gold"]),
          .operation_cd = turn > 0 ? turn : DEFAULT_TURN_SECONDS,
          .state = TextOf(json["state"]),
          .main_pot = ChipsOf(json["main_pot"]),
          .side_pots = SidePotsOf(json["side_pots"]),
          .pot = ChipsOf(json["pot"]),
          .sits = SeatsOf(json["sits"])};
}

std::optional<TableSnapshotDZ> TableSnapshotDZ::From(const Json& json) {
  // Read before the table because it excuses a missing one. In that case the table below is
  // decoded from an absent value and holds only fallbacks, so check is_callback_hall before using
  // it.
  const bool backToRooms = json["is_callback_hall"].flag();
  if (!json["table"].isObject() && !backToRooms) return std::nullopt;
  auto myCards = CardsOf(json["my_card"], HOLE_CARDS);
  // Hole cards count as a pair. If only one of the two can be read, it is discarded too, which
  // keeps my_card at none or two.
  if (myCards.size() != HOLE_CARDS) myCards.clear();
  // free_cd stays optional so that 0 seconds left differs from no time sent. Likewise buttons are
  // present only when an object came for them.
  return TableSnapshotDZ{
      .table = TableInfoDZ::From(json["table"]),
      .my_card = std::move(myCards),
      .cards = CardsOf(json["cards"], BOARD_SIZE),
      .turn_id = SeatOrNone(json["turn_id"]),
      .free_cd = json["free_cd"].smallInteger(),
      .buttons = json["buttons"].isObject() ? std::optional(TurnButtonsDZ::From(json["buttons"]))
                                            : std::nullopt,
      .auto_control_show_view = AutoActionViewDZ::From(json["auto_control_show_view"]),
      .card_type_str = TextOf(json["card_type_str"]),
      .isReconnect = json["isReconnect"].flag(),
      .is_callback_hall = backToRooms};
}

}  // namespace vorla::dz
