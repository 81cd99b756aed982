/*
 * Feeds hand-written JSON to the Hold'em records and checks what their From functions keep, mend
 * or reject. A record that cannot be used without its seat, card or table comes back empty, while
 * a bad optional field falls back to a default or to nothing and leaves the rest standing. Lists
 * are cut to their limits and hold one entry a seat. The last test goes the other way and checks
 * the JSON of outgoing requests.
 */
#include <gmock/gmock.h>

#include "app/dezhou/common/IdDZ.h"
#include "app/dezhou/common/records/HallRecordsDZ.h"
#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "app/dezhou/common/records/TableRecordsDZ.h"

namespace vorla::dz {
namespace {

// Returns a value, so it cannot use ASSERT: broken test JSON is reported and the test goes on with
// a null Json.
Json parsed(std::string_view text) {
  auto json = Json::parse(text);
  EXPECT_TRUE(json) << text;
  return json.value_or(Json());
}

std::vector<std::string> texts(const std::vector<CardCode>& cards) {
  std::vector<std::string> out;
  for (const CardCode card : cards) {
    out.push_back(card.text());
  }
  return out;
}

// An id keeps the JSON kind it came in, and the kind is part of the comparison: 7 and "7" are two
// ids.
TEST(IdsDZ, MatchOnlyTheSameKindAndNeverWhenAbsent) {
  const IdDZ number = IdDZ::From(Json(7));
  const IdDZ text = IdDZ::From(Json("7"));
  EXPECT_EQ(number, IdDZ::From(Json(7)));
  EXPECT_EQ(text, IdDZ::From(Json("7")));
  EXPECT_NE(number, text);
  // An absent id differs even from another absent one, so two players without an id are not taken
  // for the same. An object is no id and counts as absent.
  EXPECT_NE(IdDZ(), IdDZ());
  EXPECT_NE(IdDZ::From(parsed(R"({"a":1})")), IdDZ::From(parsed(R"({"a":1})")));
  // Requests send an id back in the kind it was received in.
  EXPECT_EQ(number.ToJson(), Json(7));
  EXPECT_EQ(text.ToJson(), Json("7"));
  EXPECT_TRUE(IdDZ().ToJson().isNull());
}

TEST(TablesDZ, SnapshotIsRangeCheckedAndLenient) {
  const auto snapshot = TableSnapshotDZ::From(parsed(R"({
    "table": {"id": 12, "name": "8", "small_blind": 50, "big_blind": "100",
              "cost": 3000000000, "cost_max": 9000000000, "min_enter_gold": 5000,
              "operation_cd": 0, "state": "playing", "side_pots": [1, 2, 3, 4, 5, 6],
              "sits": [{"sit_id": 1, "player_id": 5, "nickname": "甲", "picture": "3",
                        "picture2": "../x", "bet": 7000000000},
                       {"sit_id": 0, "player_id": 6}, {"sit_id": 6}, {"sit_id": "x"},
                       {"sit_id": 1, "player_id": 9},
                       {"sit_id": 5, "player_id": "8", "picture2": 4}]},
    "my_card": ["1a", "05"], "cards": ["11", "4d", "00", "zz", "2b", "3c", "19", "28"],
    "turn_id": 9, "auto_control_show_view": {}, "buttons": {"call": {"is_visible": true,
    "num": 200}, "quick_bet": {}}})"));
  ASSERT_TRUE(snapshot);
  const TableInfoDZ& table = snapshot->table;
  EXPECT_EQ(table.id, IdDZ::From(Json(12)));
  // Sent as the text "100": numbers in text form are accepted.
  EXPECT_EQ(table.big_blind, 100);
  // Beyond 32 bits, as are cost and a seat's bet above; amounts need the 64-bit type.
  EXPECT_EQ(table.cost_max, 9'000'000'000);
  // The 0 sent is no usable turn length and is replaced by the default.
  EXPECT_EQ(table.operation_cd, DEFAULT_TURN_SECONDS);
  EXPECT_FALSE(table.IsWaiting());
  // Six pots are sent and the first four kept.
  EXPECT_EQ(table.side_pots, (std::vector<Chips>{1, 2, 3, 4}));
  // Of six seats two remain, 1 and 5. Seats 0 and 6 are out of range, "x" is no number, and the
  // second entry for seat 1 loses to the first.
  ASSERT_EQ(table.sits.size(), 2U);
  EXPECT_EQ(table.sits[0].player_id, IdDZ::From(Json(5)));
  EXPECT_EQ(table.sits[0].bet, 7'000'000'000);
  // "../x" is not a picture number and becomes "1", so text from the server does not get into a
  // file path; the plain number 4 below becomes "4".
  EXPECT_EQ(table.sits[0].picture2, "1");
  EXPECT_EQ(table.sits[1].sit_id, 5);
  EXPECT_EQ(table.sits[1].picture2, "4");
  // "05" is no card, and one bad card empties the hand: half a hand is not shown.
  EXPECT_TRUE(snapshot->my_card.empty());
  // On the board, bad codes are skipped one by one: without "00" and "zz" six cards are left, and
  // the sixth, "28", is cut off.
  EXPECT_THAT(texts(snapshot->cards), testing::ElementsAre("11", "4d", "2b", "3c", "19"));
  // Seat 9 does not exist; 0 stands for nobody's turn.
  EXPECT_EQ(snapshot->turn_id, 0);
  EXPECT_FALSE(snapshot->auto_control_show_view);
  ASSERT_TRUE(snapshot->buttons);
  EXPECT_EQ(snapshot->buttons->call.num, 200);
  // An empty object is accepted where a list is expected, and read as an empty list.
  EXPECT_TRUE(snapshot->buttons->quick_bet.empty());
}

TEST(TablesDZ, SnapshotWithoutATableOnlySendsBackToTheRooms) {
  // A missing table and a table that is a list are both rejected.
  EXPECT_FALSE(TableSnapshotDZ::From(parsed(R"({"cards": []})")));
  EXPECT_FALSE(TableSnapshotDZ::From(parsed(R"({"table": []})")));
  // The flag alone makes a snapshot valid without a table, as it sends the player back to the
  // rooms.
  const auto back = TableSnapshotDZ::From(parsed(R"({"is_callback_hall": true})"));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->is_callback_hall);
  // A table object is enough, even with nobody seated; missing fields take their defaults.
  const auto empty = TableSnapshotDZ::From(parsed(R"({"table": {"sits": {}}})"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->table.sits.empty());
  EXPECT_EQ(empty->table.operation_cd, DEFAULT_TURN_SECONDS);
}

TEST(TablesDZ, RoomRowsNeverDivideByLessThanOne) {
  const struct {
    const char* json;
    int seats;
    bool full;
  } rows[] = {
      {R"({"people": 2, "max_limit_player_num": 5})", 5, false},
      {R"({"people": 5, "max_limit_player_num": 5})", 5, true},
      {R"({"people": 0, "max_limit_player_num": 0})", 1, false},
      {R"({"people": 3, "max_limit_player_num": -4})", 1, true},
      {R"({"people": -3})", 1, false},
  };
  for (const auto& row : rows) {
    // The limit is raised to at least 1 and a room is full once people reach it: with -4 sent, 3
    // people fill the 1 seat, while a count of -3 does not.
    const auto decoded = RoomListRowDZ::From(parsed(row.json));
    EXPECT_EQ(decoded.max_limit_player_num, row.seats) << row.json;
    EXPECT_EQ(decoded.IsFull(), row.full) << row.json;
  }
}

TEST(HandsDZ, PushesWithoutAUsableSeatOrCardAreDropped) {
  // The seat is missing, past the last one, null or negative in turn; without a seat there is
  // nobody to show the push for.
  EXPECT_FALSE(TurnRecordDZ::From(parsed(R"({"player_id": 1})")));
  EXPECT_FALSE(BetRecordDZ::From(parsed(R"({"sit_id": 6, "type": "call"})")));
  EXPECT_FALSE(FoldRecordDZ::From(parsed(R"({"sit_id": null})")));
  EXPECT_FALSE(TopUpRecordDZ::From(parsed(R"({"sit_id": -1})")));
  // One bad card drops the whole flop.
  EXPECT_FALSE(FlopRecordDZ::From(parsed(R"({"card1": "11", "card2": "12", "card3": "00"})")));
  EXPECT_FALSE(BoardCardRecordDZ::From(parsed(R"({"card5": "5"})")));

  const auto bet = BetRecordDZ::From(parsed(R"({"sit_id": "3", "type": "all_in", "num": 1})"));
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->sit_id, 3);
  EXPECT_EQ(bet->type, BetTypeDZ::AllIn);
  // A pot that was not sent stays absent instead of turning into 0.
  EXPECT_FALSE(bet->pot);
  // An unknown type keeps the record and becomes Other; the arrow relies on the record being
  // there.
  EXPECT_EQ(BetRecordDZ::From(parsed(R"({"sit_id": 1, "type": "bluff"})"))->type, BetTypeDZ::Other);

  const auto turn = BoardCardRecordDZ::From(parsed(R"({"card4": "3a", "card5": "4a"})"));
  ASSERT_TRUE(turn);
  // With both cards sent, card4 is taken; card5 counts when it comes alone.
  EXPECT_EQ(turn->position, 4);
  EXPECT_EQ(turn->card.text(), "3a");
  EXPECT_EQ(BoardCardRecordDZ::From(parsed(R"({"card5": "4a"})"))->position, 5);

  const auto tip = TipRecordDZ::From(parsed(R"({"sit_id": 2, "sound": 31})"));
  ASSERT_TRUE(tip);
  // A bad sound costs the tip its sound, not the tip itself.
  EXPECT_FALSE(tip->sound);
}

TEST(HandsDZ, MapsAcceptAnEmptyListAndCheckTheirKeys) {
  const auto deal = DealRecordDZ::From(parsed(R"({"card1": "11", "card2": "2b",
    "all_card": {"2": {"player_id": 4, "card1": "3c", "card2": "4d"},
                 "9": {"card1": "11", "card2": "12"}, "x": {"card1": "11", "card2": "12"},
                 "3": {"card1": "11"}},
    "public_cards": ["11", "99", "13"]})"));
  ASSERT_TRUE(deal.card1 && deal.card2);
  // Keys are seat numbers. "2" stays; "9" is out of range, "x" is no number, and "3" lacks its
  // second card.
  ASSERT_EQ(deal.all_card.size(), 1U);
  EXPECT_EQ(deal.all_card[0].sit_id, 2);
  EXPECT_EQ(deal.all_card[0].card2.text(), "4d");
  // A short preview keeps its spots, and a spot whose code is no card stays empty.
  EXPECT_EQ(deal.public_cards,
            (std::vector<std::optional<CardCode>>{CardCode("11"), std::nullopt, CardCode("13")}));
  EXPECT_EQ(DealRecordDZ::From(parsed(R"({"public_cards": ["11", "12", "13", "14", "21", "22"]})"))
                .public_cards.size(),
            BOARD_SIZE);
  // An empty map may arrive as an empty list.
  EXPECT_TRUE(DealRecordDZ::From(parsed(R"({"all_card": []})")).all_card.empty());

  const auto settlement = SettlementDZ::From(parsed(R"({
    "public_cards": [{"state": true, "value": "11"}, {"value": "99"}, {}, {}, {}, {}],
    "show_cards": {},
    "winners": [{"sit_id": 2, "main_pot": 500, "side_pot": {"1": 10, "4": 40, "5": 50, "0": 1},
                 "biggest_card": []},
                {"sit_id": 3, "side_pot": []}, {"sit_id": 7}]})"));
  // The sixth spot is cut, while empty ones count, so that a card keeps its place on the board.
  ASSERT_EQ(settlement.public_cards.size(), BOARD_SIZE);
  EXPECT_TRUE(settlement.public_cards[0].state);
  EXPECT_FALSE(settlement.public_cards[1].value);
  EXPECT_TRUE(settlement.show_cards.empty());
  ASSERT_EQ(settlement.winners.size(), 2U);
  // Pot keys count from 1: "1" goes to index 0 and "4" to index 3, while "0" and "5" fit no pot
  // and are left out.
  EXPECT_EQ(settlement.winners[0].side_pot, (std::array<Chips, SIDE_POTS>{10, 0, 0, 40}));
  EXPECT_EQ(settlement.winners[1].side_pot, (std::array<Chips, SIDE_POTS>{}));
}

TEST(HandsDZ, ListsHoldOneEntryASeatHoweverManyAreSent) {
  // The first entry that names a seat holds; an entry without a usable seat takes none.
  Json shown = Json::array();
  Json seats = Json::array();
  shown.push(Json::object({{"sit_id", 9}, {"card_type_str", "none"}}));
  for (int index = 0; index < 10'000; ++index) {
    // Seats run 1, 2, 3 twice for indices 0 to 5, then 3, 4, 5 over and over. Seat 4 is thus first
    // named by index 7 (7 % 3 + 1 + 2) and seat 5 by index 8, which gives the firsts below.
    const int seat = index % 3 + 1 + (index >= 6 ? 2 : 0);
    const auto name = std::to_string(index);
    shown.push(Json::object({{"sit_id", seat}, {"player_id", index}, {"card_type_str", name}}));
    seats.push(Json::object({{"sit_id", seat}, {"player_id", index}, {"nickname", name}}));
  }
  const auto settlement = SettlementDZ::From(
      Json::object({{"show_cards", shown}, {"winners", shown}, {"public_cards", Json::array()}}));
  // Reduces entries of different record types to seat and player, so one expected list fits them
  // all.
  const auto named = [](const auto& entries) {
    std::vector<std::pair<int, IdDZ>> seats;
    for (const auto& entry : entries)
      seats.emplace_back(entry.sit_id, entry.player_id);
    return seats;
  };
  const std::vector<std::pair<int, IdDZ>> firsts{{1, IdDZ::From(Json(0))},
                                                 {2, IdDZ::From(Json(1))},
                                                 {3, IdDZ::From(Json(2))},
                                                 {4, IdDZ::From(Json(7))},
                                                 {5, IdDZ::From(Json(8))}};
  EXPECT_EQ(named(settlement.show_cards), firsts);
  EXPECT_EQ(named(settlement.winners), firsts);
  EXPECT_EQ(named(OpenCardsDZ::From(Json::object({{"show_cards", shown}})).show_cards), firsts);
  const auto seating = SitDownRecordDZ::From(Json::object({{"sits", seats}, {"sit_id", 2}}));
  EXPECT_EQ(named(seating.seating.sits), firsts);
  // Index 3 is seat 4, and its nickname comes from the same first entry as its player.
  EXPECT_EQ(seating.seating.sits[3].nickname, "7");
}

TEST(HandsDZ, GoldChangeNeedsBothSides) {
  EXPECT_FALSE(GoldChangeDZ::From(parsed(R"({"new": {"gold": 5}})")));
  EXPECT_FALSE(GoldChangeDZ::From(parsed(R"({"old": {}})")));
  // With both sides there the record stands, and the gold is absent when "new" has none.
  EXPECT_FALSE(GoldChangeDZ::From(parsed(R"({"old": {}, "new": {}})"))->gold);
  EXPECT_EQ(GoldChangeDZ::From(parsed(R"({"old": {}, "new": {"gold": 9000000000}})"))->gold,
            9'000'000'000);
}

TEST(HallDZ, RequestsKeepWhatTheHallGave) {
  const LoginRequestDZ login{
      .uid = Json("u7"), .version = "1.0.0", .device = "tv", .game_id = Json(3), .token = "secret"};
  // uid stays text and game_id a number, as they were given.
  EXPECT_EQ(login.ToJson(), parsed(R"({"uid": "u7", "version": "1.0.0", "device": "tv",
                                       "game_id": 3, "token": "secret"})"));
  // The flag goes out as the number 1, not as true.
  EXPECT_EQ(TopUpRequestDZ({.num = 4000, .is_set_default_buy_bet = true}).ToJson(),
            parsed(R"({"num": 4000, "is_set_default_buy_bet": 1})"));
  EXPECT_EQ(AutoActionRequest(AutoActionDZ::CallAny), parsed(R"({"opt": 4})"));
}

}  // namespace
}  // namespace vorla::dz
