#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/dezhou/common/IdDZ.h"
#include "app/dezhou/common/records/FieldsDZ.h"
#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "engine/core/encoding/Json.h"

// The pushes of a hand. Each record that a table cannot draw without its seat or its cards decodes
// to nothing when they are missing or out of range, and is then dropped.
namespace vorla::dz {

/// Whose turn it is.
struct TurnRecordDZ {
  int sit_id = 1;
  IdDZ player_id;
  std::optional<TurnButtonsDZ> buttons;
  std::optional<AutoActionViewDZ> auto_control_show_view;

  static std::optional<TurnRecordDZ> From(const Json& json);
};

/// A blind as posted.
struct BlindDZ {
  int sit_id = 1;
  IdDZ player_id;
  Chips num = 0;  ///< the blind
  Chips bet = 0;  ///< the stack after it

  static std::optional<BlindDZ> From(const Json& json);
};

/// The dealer button and the blinds of a new hand; every part may be missing.
struct DealerRecordDZ {
  std::optional<int> dealer;
  std::optional<BlindDZ> small_blind;
  std::optional<BlindDZ> big_blind;
  std::optional<Chips> pot;

  static DealerRecordDZ From(const Json& json);
};

enum class BetTypeDZ { Raise, Call, AllIn, Check, Other };

/// An action other than a fold.
struct BetRecordDZ {
  int sit_id = 1;
  IdDZ player_id;
  BetTypeDZ type = BetTypeDZ::Other;
  Chips num = 0;         ///< put in by this action
  Chips bet = 0;         ///< the stack after it
  Chips curr_wager = 0;  ///< the round's total, 0 hides the bet spot
  std::optional<Chips> pot;

  static std::optional<BetRecordDZ> From(const Json& json);
};

struct FoldRecordDZ {
  int sit_id = 1;
  IdDZ player_id;

  static std::optional<FoldRecordDZ> From(const Json& json);
};

/// A player tipped the dealer.
struct TipRecordDZ {
  int sit_id = 1;
  Chips bet = 0;
  Chips num = 0;
  std::optional<int> sound;  ///< which of the dealer's 30 lines answers

  static std::optional<TipRecordDZ> From(const Json& json);
};

/// Another player's hole cards.
struct HoleCardsDZ {
  int sit_id = 1;
  IdDZ player_id;
  CardCode card1 = "11";
  CardCode card2 = "11";
};

/// Hole cards are dealt.
struct DealRecordDZ {
  std::optional<CardCode> card1;
  std::optional<CardCode> card2;
  std::vector<HoleCardsDZ> all_card;  ///< by seat, each seat at most once
  /// The board to come, when sent: one entry per spot from the first, at most five; a spot whose
  /// code is not a card stays empty.
  std::vector<std::optional<CardCode>> public_cards;

  static DealRecordDZ From(const Json& json);
};

struct FlopRecordDZ {
  std::array<CardCode, 3> cards = {"11", "11", "11"};
  std::string card_type_str;

  static std::optional<FlopRecordDZ> From(const Json& json);
};

/// The turn (position 4) or the river (5).
struct BoardCardRecordDZ {
  int position = 4;
  CardCode card = "11";
  std::string card_type_str;

  static std::optional<BoardCardRecordDZ> From(const Json& json);
};

/// The bets of a round gathered into the pots.
struct PotRecordDZ {
  Chips main_pot = 0;
  std::vector<Chips> side_pots;  ///< at most four

  static PotRecordDZ From(const Json& json);
};

/// Dealer and blind seats around a change of seating, 0 for none.
struct SeatingDZ {
  std::vector<SeatRecordDZ> sits;
  int dealer_sit_id = 0;
  int small_blind_sit_id = 0;
  int big_blind_sit_id = 0;

  static SeatingDZ From(const Json& json);
};

struct SitDownRecordDZ {
  SeatingDZ seating;
  std::optional<int> sit_id;  ///< the seat just taken
  IdDZ player_id;             ///< who sat down
  std::string msg;

  static SitDownRecordDZ From(const Json& json);
};

struct StandUpRecordDZ {
  SeatingDZ seating;
  std::optional<int> sit_id;  ///< the seat just left
  IdDZ player_id;
  std::string msg;

  static StandUpRecordDZ From(const Json& json);
};

/// The seats, to be drawn from scratch.
struct SeatListDZ {
  std::vector<SeatRecordDZ> sits;

  static SeatListDZ From(const Json& json);
};

/// A hand turned up.
struct ShownHandDZ {
  int sit_id = 1;
  IdDZ player_id;
  std::optional<CardCode> card1;
  std::optional<CardCode> card2;
  std::string card_type_str;

  static std::optional<ShownHandDZ> From(const Json& json);
};

struct OpenCardsDZ {
  std::vector<ShownHandDZ> show_cards;  ///< one a seat

  static OpenCardsDZ From(const Json& json);
};

/// A board card at the showdown; `state` marks one dealt only now.
struct BoardSlotDZ {
  bool state = false;
  std::optional<CardCode> value;
};

struct WinnerRecordDZ {
  int sit_id = 1;
  IdDZ player_id;
  Chips bet = 0;  ///< the stack after the payout
  Chips main_pot = 0;
  std::array<Chips, SIDE_POTS> side_pot{};  ///< side pot n at n - 1
  std::vector<CardCode> biggest_card;       ///< the winning five, or none

  static std::optional<WinnerRecordDZ> From(const Json& json);
};

/// The end of a hand.
struct SettlementDZ {
  std::vector<BoardSlotDZ> public_cards;  ///< in board order, at most five
  std::vector<ShownHandDZ> show_cards;    ///< one a seat
  std::vector<WinnerRecordDZ> winners;    ///< in payout order, one a seat

  static SettlementDZ From(const Json& json);
};

struct TopUpRecordDZ {
  int sit_id = 1;
  Chips bet = 0;

  static std::optional<TopUpRecordDZ> From(const Json& json);
};

}  // namespace vorla::dz
