#pragma once

#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"
#include "engine/core/Json.h"

/// What the offline server says, each in the {code, data} form of the real one.
namespace vorla::ddz::OfflineReplies {

inline constexpr int HUMAN_SEAT = 2;

struct RateReason {
  /// Only one player has played so far.
  bool spring = true;
  int bombCount = 0;
  bool rocket = false;
};

struct SeatResult {
  bool win = false;
  int score = 0;
  Cards cards;
};

Json initOk();
Json queued();
Json gameReady();
Json tableTimesUpdate(int seat, int rate);
Json sendCard(const Cards& humanHand);

Json turnCallLord(int seat);
Json turnGrabLord(int seat);
Json callLord(int seat, bool called);
Json grabLord(int seat, bool grabbed);

/// The landlord's hand is told only when it is the human's.
Json callLordOver(int seat, const Cards& lordCards, const Cards& lordHand);

Json turnSendCard(int seat);
Json playerSendCard(int seat, const Cards& cards, CardType type);
Json playerNotSend(int seat);

/// The results are by seat.
Json gameComplete(const std::vector<SeatResult>& results, const RateReason& reason);

}  // namespace vorla::ddz::OfflineReplies
