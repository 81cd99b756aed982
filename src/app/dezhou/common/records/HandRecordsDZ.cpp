/*
 * Decodes the JSON pushes of a hand into typed records through one static From per record. A
 * record tied to one player reads its seat first and yields nothing without it, while the deal,
 * pot, seating and settlement records always decode and leave unusable parts empty. The larger
 * ones are put together from the smaller: seating goes through SeatsOf, and the showdown hands and
 * winners are decoded entry by entry with the From of their own type. No state is kept between
 * calls, so the decoders can run in any order.
 */
#include "app/dezhou/common/records/HandRecordsDZ.h"

#include <algorithm>

namespace vorla::dz {
namespace {

// The highest line number a tip may name. Numbering starts at 1, so 30 is still valid and 31 is
// not.
constexpr int TIP_LINES = 30;

// The match is exact and case-sensitive. A text outside these four, such as "Raise" or an empty
// one, becomes Other, so the bet record survives with its amounts intact.
BetTypeDZ BetTypeOf(const std::string& type) {
  if (type == "raise") return BetTypeDZ::Raise;
  if (type == "call") return BetTypeDZ::Call;
  if (type == "all_in") return BetTypeDZ::AllIn;
  if (type == "check") return BetTypeDZ::Check;
  return BetTypeDZ::Other;
}

// The seat is the key of the map and not a field of the entry. A hand needs both cards: an entry
// with one readable card is left out entirely.
std::vector<HoleCardsDZ> HoleCardsOf(const Json& map) {
  std::vector<HoleCardsDZ> hands;
  for (const auto& [key, entry] : map.members()) {
    // Wrapping the key as Json sends it through the same range check as the sit_id fields
    // elsewhere.
    const auto seat = SeatOf(Json(key));
    const auto card1 = CardOf(entry["card1"]);
    const auto card2 = CardOf(entry["card2"]);
    if (!seat || !card1 || !card2) continue;
    // The first usable entry for a seat wins. Because this test follows the validity check, a
    // broken entry does not block a later good one for the same seat.
    if (std::ranges::find(hands, *seat, &HoleCardsDZ::sit_id) != hands.end()) continue;
    hands.push_back({.sit_id = *seat,
                     .player_id = IdDZ::From(entry["player_id"]),
                     .card1 = *card1,
                     .card2 = *card2});
  }
  return hands;
}

}  // namespace

std::optional<TurnRecordDZ> TurnRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  // Missing buttons stay empty instead of becoming a default set, so a turn sent without buttons
  // can be told from one whose buttons are all hidden.
  return TurnRecordDZ{
      .sit_id = *seat,
      .player_id = IdDZ::From(json["player_id"]),
      .buttons = json["buttons"].isObject() ? std::optional(TurnButtonsDZ::From(json["buttons"]))
                                            : std::nullopt,
      .auto_control_show_view = AutoActionViewDZ::From(json["auto_control_show_view"])};
}

std::optional<BlindDZ> BlindDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return BlindDZ{.sit_id = *seat,
                 .player_id = IdDZ::From(json["player_id"]),
                 .num = ChipsOf(json["num"]),
                 .bet = ChipsOf(json["bet"])};
}

// The button's seat lies one level down, in dealer.sit_id. Each part fails alone: a small blind
// without a valid seat is left empty while the big blind and the pot are still kept.
DealerRecordDZ DealerRecordDZ::From(const Json& json) {
  return {.dealer = SeatOf(json["dealer"]["sit_id"]),
          .small_blind = BlindDZ::From(json["small_blind"]),
          .big_blind = BlindDZ::From(json["big_blind"]),
          .pot = json["pot"].integer()};
}

// The pot stays empty when it is not sent, which keeps it distinct from a pot of 0. The other
// three amounts are plain numbers and cannot show that they were missing.
std::optional<BetRecordDZ> BetRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return BetRecordDZ{.sit_id = *seat,
                     .player_id = IdDZ::From(json["player_id"]),
                     .type = BetTypeOf(TextOf(json["type"])),
                     .num = ChipsOf(json["num"]),
                     .bet = ChipsOf(json["bet"]),
                     .curr_wager = ChipsOf(json["curr_wager"]),
                     .pot = json["pot"].integer()};
}

std::optional<FoldRecordDZ> FoldRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return FoldRecordDZ{.sit_id = *seat, .player_id = IdDZ::From(json["player_id"])};
}

std::optional<TipRecordDZ> TipRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  const auto sound = json["sound"].smallInteger();
  // A sound of 1 or 30 is kept, whereas 0 or 31 is cleared. Only the sound is lost then; the tip
  // and its amounts are still reported.
  const bool known = sound && *sound >= 1 && *sound <= TIP_LINES;
  return TipRecordDZ{.sit_id = *seat,
                     .bet = ChipsOf(json["bet"]),
                     .num = ChipsOf(json["num"]),
                     .sound = known ? sound : std::nullopt};
}

DealRecordDZ DealRecordDZ::From(const Json& json) {
  std::vector<std::optional<CardCode>> board;
  for (const Json& item : json["public_cards"].items()) {
    // The size is tested before adding, so a sixth entry is ignored and the board never grows past
    // BOARD_SIZE.
    if (board.size() == BOARD_SIZE) break;
    // An unreadable code is added as an empty spot, not skipped, because the index is the board
    // position. With a bad second code, the third card stays at index 2.
    board.push_back(CardOf(item));
  }
  return {.card1 = CardOf(json["card1"]),
          .card2 = CardOf(json["card2"]),
          .all_card = HoleCardsOf(json["all_card"]),
          .public_cards = std::move(board)};
}

// The flop is all or nothing: one unreadable card drops the whole record, so the array never mixes
// real cards with its "11" defaults.
std::optional<FlopRecordDZ> FlopRecordDZ::From(const Json& json) {
  const auto card1 = CardOf(json["card1"]);
  const auto card2 = CardOf(json["card2"]);
  const auto card3 = CardOf(json["card3"]);
  if (!card1 || !card2 || !card3) return std::nullopt;
  return FlopRecordDZ{.cards = {*card1, *card2, *card3},
                      .card_type_str = TextOf(json["card_type_str"])};
}

std::optional<BoardCardRecordDZ> BoardCardRecordDZ::From(const Json& json) {
  // The presence of the card4 key decides the position, not its value. If card4 is there but
  // unreadable, the record is dropped even when a good card5 stands beside it.
  const int position = json.has("card4") ? 4 : 5;
  const auto card = CardOf(json[position == 4 ? "card4" : "card5"]);
  if (!card) return std::nullopt;
  return BoardCardRecordDZ{
      .position = position, .card = *card, .card_type_str = TextOf(json["card_type_str"])};
}

PotRecordDZ PotRecordDZ::From(const Json& json) {
  return {.main_pot = ChipsOf(json["main_pot"]), .side_pots = SidePotsOf(json["side_pots"])};
}

// The button and blind seats use 0 for none, unlike the optional seats of the records that contain
// this one.
SeatingDZ SeatingDZ::From(const Json& json) {
  return {.sits = SeatsOf(json["sits"]),
          .dealer_sit_id = SeatOrNone(json["dealer_sit_id"]),
          .small_blind_sit_id = SeatOrNone(json["small_blind_sit_id"]),
          .big_blind_sit_id = SeatOrNone(json["big_blind_sit_id"])};
}

// The seating fields lie at the top level of the same object, so the whole json is handed on. The
// player's id comes from the nested userinfo, and a missing seat does not drop the record, whose
// seat list still counts.
SitDownRecordDZ SitDownRecordDZ::From(const Json& json) {
  return {.seating = SeatingDZ::From(json),
          .sit_id = SeatOf(json["sit_id"]),
          .player_id = IdDZ::From(json["userinfo"]["player_id"]),
          .msg = TextOf(json["msg"])};
}

// Built like the sit-down record, except that player_id is read from the top level and not from
// userinfo.
StandUpRecordDZ StandUpRecordDZ::From(const Json& json) {
  return {.seating = SeatingDZ::From(json),
          .sit_id = SeatOf(json["sit_id"]),
          .player_id = IdDZ::From(json["player_id"]),
          .msg = TextOf(json["msg"])};
}

SeatListDZ SeatListDZ::From(const Json& json) {
  return {.sits = SeatsOf(json["sits"])};
}

// Only the seat is required. Either card may stay empty, so a hand with a single readable card is
// still kept.
std::optional<ShownHandDZ> ShownHandDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return ShownHandDZ{.sit_id = *seat,
                     .player_id = IdDZ::From(json["player_id"]),
                     .card1 = CardOf(json["card1"]),
                     .card2 = CardOf(json["card2"]),
                     .card_type_str = TextOf(json["card_type_str"])};
}

OpenCardsDZ OpenCardsDZ::From(const Json& json) {
  return {.show_cards = OnePerSeat(json["show_cards"], "show_cards", ShownHandDZ::From)};
}

std::optional<WinnerRecordDZ> WinnerRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  WinnerRecordDZ winner{.sit_id = *seat,
                        .player_id = IdDZ::From(json["player_id"]),
                        .bet = ChipsOf(json["bet"]),
                        .main_pot = ChipsOf(json["main_pot"]),
                        .biggest_card = CardsOf(json["biggest_card"], BOARD_SIZE)};
  // Side pots come as a map keyed by pot number from 1. Key "2" fills index 1; a key that is 0,
  // above SIDE_POTS or not a number is ignored, which also keeps at() from throwing. Pots that are
  // not named stay 0.
  for (const auto& [key, amount] : json["side_pot"].members()) {
    const auto pot = Json(key).integer();
    if (pot && *pot >= 1 && *pot <= static_cast<std::int64_t>(SIDE_POTS)) {
      winner.side_pot.at(static_cast<std::size_t>(*pot - 1)) = ChipsOf(amount);
    }
  }
  return winner;
}

SettlementDZ SettlementDZ::From(const Json& json) {
  std::vector<BoardSlotDZ> board;
  for (const Json& slot : json["public_cards"].items()) {
    if (board.size() == BOARD_SIZE) break;
    // A slot whose card cannot be read still takes its place with an empty value, so the cards
    // after it keep their board position.
    board.push_back({.state = slot["state"].flag(), .value = CardOf(slot["value"])});
  }
  return {.public_cards = std::move(board),
          .show_cards = OnePerSeat(json["show_cards"], "show_cards", ShownHandDZ::From),
          .winners = OnePerSeat(json["winners"], "winners", WinnerRecordDZ::From)};
}

std::optional<TopUpRecordDZ> TopUpRecordDZ::From(const Json& json) {
  const auto seat = SeatOf(json["sit_id"]);
  if (!seat) return std::nullopt;
  return TopUpRecordDZ{.sit_id = *seat, .bet = ChipsOf(json["bet"])};
}

}  // namespace vorla::dz
