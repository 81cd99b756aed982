/*
 * Holds the tutorial's hand as plain data: the seats and blinds it opens with, the timed entries
 * of each step, and the settlement that ends it. Players are named by `NewbieSeatDZ` and become
 * seat numbers and ids through `SeatOf` and `NewbieIdDZ`, so the shared script holds nothing of
 * the user. No code checks the sums, so a change to one amount must be carried by hand through the
 * later stacks, wagers, buttons and pots, down to the settlement.
 */
#include "app/dezhou/lobby/tutorial/NewbieGuideScriptDZ.h"

#include <array>

namespace vorla::dz {
namespace {

using enum NewbieSeatDZ;

ActionButtonDZ Shown(Chips num) {
  return {.is_visible = true, .num = num};
}
ActionButtonDZ Hidden(Chips num) {
  return {.is_visible = false, .num = num};
}

// Fold is shown with -1 at each of the user's turns, so callers give just the other four buttons.
TurnButtonsDZ Buttons(ActionButtonDZ call, ActionButtonDZ raise, ActionButtonDZ allin,
                      ActionButtonDZ check) {
  return {.call = call, .raise = raise, .allin = allin, .check = check, .fold = Shown(-1)};
}

IdDZ Fixed(const char* id) {
  return IdDZ::From(Json(std::string(id)));
}

}  // namespace

int SeatOf(NewbieSeatDZ who) {
  switch (who) {
    case Me: return 1;
    case Lark: return 4;
    case Finch: return 5;
  }
  // Reached only by a value outside the enum. The switch has no default, which lets the compiler
  // warn when a new player has no seat.
  return 1;
}

IdDZ NewbieIdDZ(NewbieSeatDZ who, const IdDZ& me) {
  switch (who) {
    case Me: return me;
    case Lark: return Fixed("newbie lark");
    case Finch: return Fixed("newbie finch");
  }
  return me;
}

// The script is built on the first call and lives until the program ends, so the returned
// reference stays good. In a bet, `num` is what is added now, `bet` the stack left and
// `curr_wager` the player's total for the round: `Lark`, with 5 already in as a blind, calls with
// 5, 990, 10.
const std::vector<NewbieEntryDZ>& NewbieGuideScriptDZ(int step) {
  using BT = BetTypeDZ;
  // Each pot is the one before plus the round's wagers: three times 10 makes 30, two calls of 50
  // make 130, and two stacks of 940 make 2010.
  static const std::array<std::vector<NewbieEntryDZ>, 5> SCRIPT{{
      // 2: the deal; the user is to act
      {{0, NewbieDealDZ{"41", "4d"}},
       {2, NewbieTurnDZ{Me, 1000, Buttons(Shown(10), Shown(10), Shown(1000), Hidden(0))}}},
      // 3: the user calls, the flop, everybody checks
      {{0, NewbieBetDZ{Me, BT::Call, 10, 990, 10}},
       {0.5, NewbieTurnDZ{Lark, 995}},
       {1.5, NewbieBetDZ{Lark, BT::Call, 5, 990, 10}},
       {1.7, NewbieTurnDZ{Finch, 990}},
       {2.7, NewbieBetDZ{Finch, BT::Check, 0, 990, 10}},
       {3, PotRecordDZ{.main_pot = 30}},
       {3.5, NewbieBoardDZ{1, {"1d", "39", "28"}, "一对"}},
       {4.5, NewbieTurnDZ{Lark, 990}},
       {5.5, NewbieBetDZ{Lark, BT::Check, 0, 990, 0}},
       {6, NewbieTurnDZ{Finch, 990}},
       {7, NewbieBetDZ{Finch, BT::Check, 0, 990, 0}},
       {7.5, NewbieTurnDZ{Me, 990, Buttons(Hidden(0), Shown(10), Hidden(990), Shown(0))}}},
      // 4: the user checks, the turn, `Lark` bets and `Finch` folds
      {{0, NewbieBetDZ{Me, BT::Check, 0, 990, 0}},
       {0.5, PotRecordDZ{.main_pot = 30}},
       {1, NewbieBoardDZ{4, {"11"}, "两对"}},
       {1.5, NewbieTurnDZ{Lark, 990}},
       {2.5, NewbieBetDZ{Lark, BT::Raise, 50, 940, 50}},
       {3, NewbieTurnDZ{Finch, 990}},
       {4, NewbieFoldDZ{Finch}},
       {4.3, NewbieTurnDZ{Me, 990, Buttons(Shown(50), Shown(50), Shown(990), Hidden(0))}}},
      // 5: the user calls, the river, `Lark` raises
      {{0, NewbieBetDZ{Me, BT::Call, 50, 940, 50}},
       {0.5, PotRecordDZ{.main_pot = 130}},
       {1.5, NewbieBoardDZ{5, {"31"}, "葫芦"}},
       {2, NewbieTurnDZ{Lark, 940}},
       {3, NewbieBetDZ{Lark, BT::Raise, 500, 440, 500}},
       {3.5, NewbieTurnDZ{Me, 940, Buttons(Shown(500), Shown(500), Shown(940), Hidden(0))}}},
      // 6: both all in, and the showdown
      {{0, NewbieBetDZ{Me, BT::AllIn, 940, 0, 940}},
       {0.5, NewbieTurnDZ{Lark, 440}},
       {1.5, NewbieBetDZ{Lark, BT::AllIn, 440, 0, 940}},
       {2, PotRecordDZ{.main_pot = 2010}},
       {2.5, NewbieShowdownDZ{}}},
  }};
  static const std::vector<NewbieEntryDZ> NONE;
  // The test comes before the subtraction: step 2 gives index 0 and step 6 index 4, while step 1
  // would give -1, a huge number once cast.
  if (step < 2 || step > 6) return NONE;
  return SCRIPT[static_cast<std::size_t>(step - 2)];
}

std::vector<SeatRecordDZ> NewbieSeatsDZ(const IdDZ& me, const std::string& nickname,
                                        const std::string& picture) {
  const auto seat = [&](NewbieSeatDZ who, std::string name, std::string head, int sex) {
    SeatRecordDZ record;
    record.sit_id = SeatOf(who);
    record.player_id = NewbieIdDZ(who, me);
    record.nickname = std::move(name);
    record.picture = std::move(head);
    record.sex = sex;
    // Everybody starts with 1000, before the blinds are taken.
    record.bet = 1000;
    record.level = "1";
    record.gold = "0";
    record.total_game_count = "0";
    record.incoming_rate = "0";
    record.win_rate = "0";
    record.showdown_rate = "0";
    record.biggest_single_win_bet = "0";
    return record;
  };
  return {seat(Lark, "Lark", "16", 2), seat(Finch, "Finch", "6", 2),
          seat(Me, nickname, picture, 0)};
}

// `bet` is the stack after the blind: 1000 less 5 is 995, and 1000 less 10 is 990.
DealerRecordDZ NewbieDealerDZ(const IdDZ& me) {
  return {
      .dealer = SeatOf(Me),
      .small_blind =
          BlindDZ{.sit_id = SeatOf(Lark), .player_id = NewbieIdDZ(Lark, me), .num = 5, .bet = 995},
      .big_blind = BlindDZ{
          .sit_id = SeatOf(Finch), .player_id = NewbieIdDZ(Finch, me), .num = 10, .bet = 990}};
}

SettlementDZ NewbieSettlementDZ(const IdDZ& me) {
  SettlementDZ settlement;
  // These must be the cards that steps 3, 4 and 5 lay on the board, in that order.
  for (const char* card : {"1d", "39", "28", "11", "31"}) {
    settlement.public_cards.push_back({.state = false, .value = CardCode::parse(card)});
  }
  // `Finch` folded in step 4 and so shows no cards. The user's two must be the ones dealt in step
  // 2.
  settlement.show_cards = {{.sit_id = SeatOf(Lark),
                            .player_id = NewbieIdDZ(Lark, me),
                            .card1 = CardCode("18"),
                            .card2 = CardCode("4a"),
                            .card_type_str = "两对"},
                           {.sit_id = SeatOf(Me),
                            .player_id = me,
                            .card1 = CardCode("41"),
                            .card2 = CardCode("4d"),
                            .card_type_str = "葫芦"}};
  WinnerRecordDZ winner;
  winner.sit_id = SeatOf(Me);
  winner.player_id = me;
  // The user takes the whole last pot: 1000 each from the user and `Lark`, and the 10 that `Finch`
  // had put in.
  winner.bet = 2010;
  winner.main_pot = 2010;
  // Three cards of the board and both of the user's own.
  winner.biggest_card = {"1d", "11", "31", "41", "4d"};
  settlement.winners = {winner};
  return settlement;
}

}  // namespace vorla::dz
