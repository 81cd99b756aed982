#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/doudizhu/models/PlayerProfile.h"
#include "app/doudizhu/models/Seat.h"
#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"
#include "app/lobby/common/WireId.h"

// What the server says about a game. Each `decode` takes a reply's data and throws `BadMessage` for
// a seat that is none, a card that is none or comes twice, and a list of the wrong length.
namespace vorla::ddz {

enum class RoomMode { RoomModeNormal, RoomModeUnranked, RoomModeMatch, RoomModeRedEnvelope };

/// The room login.
struct TableRoomInfo {
  /// The coins do not suit the room: too few when `isSmall`, else too many. Nothing else is set.
  bool noCoin = false;
  bool isSmall = false;

  std::int64_t score = 0;
  std::int64_t roomId = 0;
  std::int64_t baseCoins = 0;

  /// Of the room: 1 for a contest, 0 otherwise.
  int modelId = 0;
  std::int64_t rate = 0;
  std::int64_t limitCoins = 0;
  std::int64_t rake = 0;
  std::optional<RoomMode> isShowdown;

  /// A game of the player's is running at this table.
  bool isContinue = false;

  std::string roomTitle;
  std::string roomRound;
  std::string myRank;
  std::string roomPlayerNumber;
  std::optional<std::string> roomStateDesc;
  std::string match_desc;
  std::string escape_desc;

  /// Of this run of the contest.
  WireId roomTempId;

  // A red-envelope contest: the seconds to decide on playing again, and the figures of its rules
  std::optional<int> kick_time;
  std::optional<int> cur_round;
  std::string round_time;
  std::string max_round;
  std::string red_number_str;
  std::string red_probability;

  static TableRoomInfo decode(const Json& data);
  static TableRoomInfo decodeRefusal(const Json& data);
};

struct SeatPlayerInfo : PlayerProfile {
  std::int64_t roomId = 0;
  std::int64_t tableId = 0;
};

struct TableSeating {
  /// False when the same three play another hand; nothing else is set then.
  bool isNewGame = false;

  /// The player's own.
  SeatId seatId{};
  std::int64_t roomId = 0;
  std::int64_t tableId = 0;
  PerSeat<SeatPlayerInfo> players;

  static TableSeating decode(const Json& data);
};

struct DealInfo {
  /// Seventeen, in the order in which they are laid out.
  Cards myCard;

  /// Who plays with an open hand, and those hands.
  PerSeat<bool> showCard;
  PerSeat<Cards> showCardInfo;

  static DealInfo decode(const Json& data);
};

/// A seat has called or grabbed, or has declined to.
struct LordDecision {
  SeatId seat{};
  bool yes = false;

  static LordDecision decodeCall(const Json& data);
  static LordDecision decodeGrab(const Json& data);
};

struct LordInfo {
  SeatId lordId{};
  Cards lordCard;  ///< three
  int lordBonus = 1;

  /// For the landlord twenty, among them `lordCard`; else none.
  Cards myCard;

  /// The landlord's hand when it is open.
  Cards lordShowCard;

  static LordInfo decode(const Json& data);
};

struct PlayedCards {
  SeatId callId{};
  Cards sendCards;  ///< never empty
  CardType cardType = CardType::Unknown;

  static PlayedCards decode(const Json& data);
};

struct ShownHand {
  SeatId showCardId{};
  Cards showCardInfo;

  static ShownHand decode(const Json& data);
};

struct RateChange {
  std::int64_t rate = 1;  ///< the table's multiple now
  int rate_num = 1;       ///< the factor of this change

  static RateChange decode(const Json& data);
};

struct SeatResult {
  bool isWinner = false;

  /// What was won or lost, and the balance after it: in coins, and as a contest score.
  std::int64_t total = 0;
  std::int64_t coins = 0;
  std::int64_t scoreTotal = 0;
  std::int64_t score = 0;

  /// What was left in the hand.
  Cards cards;
};

struct SettlementRecord : PerSeat<SeatResult> {
  static SettlementRecord decode(const Json& data);
};

struct TableTalk {
  SeatId sayId{};
  std::string word;

  static TableTalk decode(const Json& data);
};

struct FreeCoins {
  std::int64_t sendCoins = 0;
  int sendCoinsTimes = 0;       ///< gifts a day
  int sendCoinsTimesToday = 0;  ///< which of them this is

  static FreeCoins decode(const Json& data);
};

struct TableNotice {
  bool isSystem = false;
  std::string msg;

  static TableNotice decode(const Json& data);
};

/// Reads one seat number.
SeatId decodeSeat(const Json& number);

}  // namespace vorla::ddz
