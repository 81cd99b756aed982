#pragma once

#include <string_view>

#include "app/doudizhu/models/Seat.h"
#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"
#include "engine/core/encoding/Json.h"

/// What the offline server says, each in the {code, data} form of the real one.
namespace vorla::ddz::OfflineReplies {

inline constexpr SeatId HUMAN_SEAT = SeatId::Two;

/// Every seat starts each game with these points.
inline constexpr int STARTING_SCORE = 100;

/// The name of a computer's seat.
std::string_view computerName(SeatId seat);

struct RateReason {
  /// Only one player has played so far.
  bool spring = true;
  int bombCount = 0;
  bool rocket = false;
};

struct SeatOutcome {
  bool win = false;
  int score = 0;
  Cards cards;
};

Json initOk();
Json queued();
Json gameReady();
Json tableTimesUpdate(SeatId seat, int rate);
Json sendCard(const Cards& humanHand);

Json turnCallLord(SeatId seat);
Json turnGrabLord(SeatId seat);
Json callLord(SeatId seat, bool called);
Json grabLord(SeatId seat, bool grabbed);

/// The landlord's hand is told only when it is the human's.
Json callLordOver(SeatId seat, const Cards& lordCards, const Cards& lordHand);

Json turnSendCard(SeatId seat);
Json playerSendCard(SeatId seat, const Cards& cards, CardType type);
Json playerNotSend(SeatId seat);

Json gameComplete(const PerSeat<SeatOutcome>& results, const RateReason& reason);

}  // namespace vorla::ddz::OfflineReplies
