/*
 * Decodes what the server says about the table into structs: rooms, seats, cards, calls, multiples
 * and settlements. Fields that play depends on, such as seats and card lists, are checked, and a
 * bad one throws BadMessage. Amounts and texts mostly fall back to defaults. Because each decoder
 * returns its struct by value, a message that throws leaves the caller with nothing half filled.
 */
#include "app/doudizhu/services/TableMessages.h"

#include <algorithm>

#include "app/doudizhu/rpc/DoudizhuReply.h"

namespace vorla::ddz {
namespace {

// The server's yes and no in these messages. A 0 is neither, which matters in decodeDecision().
constexpr int YES = 1;
constexpr int NO = 2;

void require(bool condition, const char* complaint) {
  if (!condition) throw BadMessage(complaint);
}

bool holds(const Cards& cards, CardCode card) {
  return std::ranges::find(cards, card) != cards.end();
}

// Both bounds are inclusive, and equal bounds demand an exact length. The length is checked before
// any card is parsed. A card that appears twice is refused like an unreadable one, so the result
// holds no duplicates.
Cards decodeCards(const Json& list, std::size_t fewest, std::size_t most) {
  const auto items = list.items();
  require(items.size() >= fewest && items.size() <= most, "a card list of the wrong length");
  Cards cards;
  for (const Json& item : items) {
    const auto card = CardCode::parse(item.textOr());
    require(card && !holds(cards, *card), "an invalid card");
    cards.push_back(*card);
  }
  return cards;
}

// For hands that may have any size up to the landlord's, the empty hand included.
Cards decodeHand(const Json& list) {
  return decodeCards(list, 0, LORD_HAND_SIZE);
}

/// Only the landlord is sent twenty cards; any other list means nothing.
Cards decodeLordHand(const Json& list, const Cards& lordCard) {
  // Another length is no error here, so it must be tested before decodeHand(), which would throw
  // for a longer list.
  if (list.size() != LORD_HAND_SIZE) return {};
  Cards hand = decodeHand(list);
  // The hand must already include the three cards, so whoever uses it must not add them again.
  require(std::ranges::all_of(lordCard, [&](CardCode card) { return holds(hand, card); }),
          "the landlord's hand lacks the three cards");
  return hand;
}

/// A table by seat is an object with the keys "0" to "2"; some servers write that as a list.
Json entryOf(const Json& table, SeatId seat) {
  // Seat 2 is read with at(2) from a list and under the key "2" from an object.
  return table.isArray() ? table.at(numberOf(seat)) : table[std::to_string(numberOf(seat))];
}

// A mode outside the known range gives an empty optional and does not refuse the whole message.
std::optional<RoomMode> decodeRoomMode(const Json& number) {
  const auto mode = static_cast<RoomMode>(number.smallIntegerOr(-1));
  if (mode < RoomMode::RoomModeNormal || mode > RoomMode::RoomModeRedEnvelope) return std::nullopt;
  return mode;
}

SeatPlayerInfo decodePlayer(const Json& record) {
  SeatPlayerInfo player;
  player.uid = record["uid"].integerOr(0);
  player.nickname = record["nick"].textOr();
  player.gender = genderOf(record["sex"].integerOr(0));
  player.signature = record["word"].textOr();
  player.coin = record["coin"].integerOr(0);
  player.score = record["score"].integerOr(0);
  // The picture falls back to the struct's own default and not to an empty text, as does picture2
  // below.
  player.picture = record["picture"].textOr(player.picture);
  player.masking = record["masking"].flag();
  player.nickname2 = record["nick2"].textOr();
  player.picture2 = record["picture2"].textOr(player.picture2);
  player.roomId = record["roomId"].integerOr(0);
  player.tableId = record["tableId"].integerOr(0);
  return player;
}

/// A record's key says nothing: each names its own seat.
PerSeat<SeatPlayerInfo> decodePlayers(const Json& data) {
  PerSeat<SeatPlayerInfo> players;
  PerSeat<bool> taken;
  for (const SeatId key : ALL_SEATS) {
    const Json record = entryOf(data, key);
    // The record under key "0" may say seatId 2; it is then stored at seat 2. A record without a
    // valid seat throws.
    const SeatId seat = decodeSeat(record["seatId"]);
    // std::exchange marks the seat and returns the mark it had, so the test and the claim are one
    // step.
    require(!std::exchange(taken[seat], true), "two players in one seat");
    players[seat] = decodePlayer(record);
  }
  return players;
}

LordDecision decodeDecision(const Json& seat, const Json& answer, const char* complaint) {
  // Exactly 1 or 2 is accepted: 2 gives false, while 0 or a missing answer throws and is not taken
  // for a refusal.
  require(answer.integer() == YES || answer.integer() == NO, complaint);
  return {decodeSeat(seat), answer.integer() == YES};
}

}  // namespace

// Throws where no seat can be made of the number, so callers never have to handle a missing seat.
// An absent number is tested as -1.
SeatId decodeSeat(const Json& number) {
  const auto seat = seatNumbered(number.integerOr(-1));
  require(seat.has_value(), "an invalid seat");
  return *seat;
}

// Lenient throughout: missing amounts become 0 and missing texts empty. The fields read without a
// fallback, such as kick_time and cur_round, keep the difference between absent and 0.
TableRoomInfo TableRoomInfo::decode(const Json& data) {
  return {
      .score = data["score"].integerOr(0),
      .roomId = data["roomId"].integerOr(0),
      .baseCoins = data["baseCoins"].integerOr(0),
      .modelId = data["modelId"].smallIntegerOr(0),
      .rate = data["rate"].integerOr(0),
      .limitCoins = data["limitCoins"].integerOr(0),
      .rake = data["rake"].integerOr(0),
      .isShowdown = decodeRoomMode(data["isShowdown"]),
      .isContinue = data["isContinue"].integer() == YES,
      .roomTitle = data["roomTitle"].textOr(),
      .roomRound = data["roomRound"].textOr(),
      .myRank = data["myRank"].textOr(),
      .roomPlayerNumber = data["roomPlayerNumber"].textOr(),
      .roomStateDesc = data["roomStateDesc"].text(),
      .match_desc = data["match_desc"].textOr(),
      .escape_desc = data["escape_desc"].textOr(),
      .roomTempId = WireId(data["roomTempId"]),
      .kick_time = data["kick_time"].smallInteger(),
      .cur_round = data["cur_round"].smallInteger(),
      .round_time = data["round_time"].textOr(),
      .max_round = data["max_round"].textOr(),
      .red_number_str = data["red_number_str"].textOr(),
      .red_probability = data["red_probability"].textOr(),
  };
}

// Only the two flags are set; every other field keeps its default, so this result describes no
// room.
TableRoomInfo TableRoomInfo::decodeRefusal(const Json& data) {
  return {.noCoin = true, .isSmall = data["isSmall"].integer() == YES};
}

TableSeating TableSeating::decode(const Json& data) {
  // Without the flag nothing else is read, so a missing seat or player list does not throw in that
  // case.
  if (!data["isNewGame"].flag()) return {};
  return {
      .isNewGame = true,
      .seatId = decodeSeat(data["seatId"]),
      .roomId = data["roomId"].integerOr(0),
      .tableId = data["tableId"].integerOr(0),
      .players = decodePlayers(data),
  };
}

DealInfo DealInfo::decode(const Json& data) {
  // The player's own hand must have exactly the dealt size.
  DealInfo deal{.myCard = decodeCards(data["myCard"], DEALT_HAND_SIZE, DEALT_HAND_SIZE)};
  for (const SeatId seat : ALL_SEATS) {
    deal.showCard[seat] = entryOf(data["showCard"], seat).integer() == YES;
    // A hidden hand stays empty, and whatever the server sent for it is not even checked.
    if (!deal.showCard[seat]) continue;
    deal.showCardInfo[seat] = decodeCards(entryOf(data["showCardInfo"], seat), 0, DEALT_HAND_SIZE);
  }
  return deal;
}

LordDecision LordDecision::decodeCall(const Json& data) {
  return decodeDecision(data["beLordId"], data["beLordInfo"], "invalid calllord status");
}

LordDecision LordDecision::decodeGrab(const Json& data) {
  return decodeDecision(data["grabLordId"], data["grabLordInfo"], "invalid grablord status");
}

LordInfo LordInfo::decode(const Json& data) {
  // Decoded first, because decodeLordHand() compares the landlord's hand with these cards.
  const Cards lordCard = decodeCards(data["lordCard"], LORD_CARD_COUNT, LORD_CARD_COUNT);
  return {
      .lordId = decodeSeat(data["lordId"]),
      .lordCard = lordCard,
      .lordBonus = data["lordBonus"].smallIntegerOr(1),
      .myCard = decodeLordHand(data["myCard"], lordCard),
      .lordShowCard = decodeHand(data["lordShowCard"]),
  };
}

PlayedCards PlayedCards::decode(const Json& data) {
  // A missing type becomes Unknown; any other number is taken over as sent. The list needs at
  // least one card, since a pass has a code of its own.
  const int type = data["cardType"].smallIntegerOr(static_cast<int>(CardType::Unknown));
  return {decodeSeat(data["callId"]), decodeCards(data["sendCards"], 1, LORD_HAND_SIZE),
          static_cast<CardType>(type)};
}

ShownHand ShownHand::decode(const Json& data) {
  return {decodeSeat(data["showCardId"]), decodeHand(data["showCardInfo"])};
}

RateChange RateChange::decode(const Json& data) {
  // A missing rate must throw, or the fallback below would quietly set the multiple to 1. rate_num
  // may be absent and then counts as 1.
  require(data["rate"].integer().has_value(), "a multiple that is no number");
  return {data["rate"].integerOr(1), data["rate_num"].smallIntegerOr(1)};
}

SettlementRecord SettlementRecord::decode(const Json& data) {
  const auto named = [&](SeatId seat) { return !entryOf(data["isWinner"], seat).isNull(); };
  // One named seat is enough. If only seat 1 is named, the other two are still filled in, as
  // losers without a win flag and with 0 for missing amounts. With none named, the table would
  // show a result that nobody sent.
  require(std::ranges::any_of(ALL_SEATS, named), "a settlement that names no seat of the table");
  SettlementRecord record;
  for (const SeatId seat : ALL_SEATS) {
    record[seat] = {
        .isWinner = entryOf(data["isWinner"], seat).integer() == YES,
        .total = entryOf(data["total"], seat).integerOr(0),
        .coins = entryOf(data["coins"], seat).integerOr(0),
        .scoreTotal = entryOf(data["scoreTotal"], seat).integerOr(0),
        .score = entryOf(data["score"], seat).integerOr(0),
        .cards = decodeHand(entryOf(data["cards"], seat)),
    };
  }
  return record;
}

TableTalk TableTalk::decode(const Json& data) {
  return {decodeSeat(data["sayId"]), data["word"].textOr()};
}

FreeCoins FreeCoins::decode(const Json& data) {
  return {data["sendCoins"].integerOr(0), data["sendCoinsTimes"].smallIntegerOr(0),
          data["sendCoinsTimesToday"].smallIntegerOr(0)};
}

// Only an explicit level 0 makes the first field true; a missing level does not count as 0.
TableNotice TableNotice::decode(const Json& data) {
  return {data["level"].integer() == 0, data["msg"].textOr()};
}

}  // namespace vorla::ddz
