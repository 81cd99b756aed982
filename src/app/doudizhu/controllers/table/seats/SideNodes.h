/*
 * Maps each side of the table to the names of its layout nodes, so that the seat code can be the
 * same for all sides. TableSeat uses the first group of names, OpponentDisplay the second.
 */
#pragma once

#include <string_view>

#include "app/doudizhu/models/Seat.h"
#include "app/doudizhu/views/cards/CurrentCardView.h"

namespace vorla::ddz {

/// The names of the layout's nodes for one side of the table. The player's own has only the first
/// few.
struct SideNodes {
  // The right side aligns its play to the end, the left to the beginning and the player's own to
  // the middle.
  CurrentCardView::Align playAlign;
  std::string_view portrait;
  std::string_view name;
  std::string_view readyMark;
  // Also the place of a seat's mark, such as the one for a pass.
  std::string_view timer;
  std::string_view playedCards;
  std::string_view landlordIcon;

  // From here on the names are for opponents only; the player's own row leaves them empty.
  std::string_view plate;
  std::string_view coinIcon;
  std::string_view amount;
  std::string_view cardBack;
  std::string_view cardCount;
  std::string_view openHand;
  std::string_view delegateMark;
};

// Rows are found by position and filled by order: right, own, left. Moving a row, or a field of
// SideNodes, without the other would attach names to the wrong side or part.
inline constexpr PerPosition<SideNodes> SIDE_NODES{{{
    {CurrentCardView::Align::End, "playerplaceholder2", "rightNamePlaceholder",
     "rightTeapotPlaceholder", "rightTimerPlaceholder", "rightSendCardPlaceholder",
     "landownerIconRightPlaceholder", "right_gold_sprite_bg", "rightCoinPlaceholder",
     "rightCoinNumPlaceholder", "rightcard_top", "labelRightCardNum", "rightOpenhandPlaceholder",
     "disconnectedRight"},
    {CurrentCardView::Align::Middle, "myplaceholder", "bottomNamePlaceholder",
     "bottomTeapotPlaceholder", "bottomTimerPlaceholder", "bottomSendCardPlaceholder",
     "landownerIconMyPlaceholder"},
    {CurrentCardView::Align::Begin, "playerplaceholder1", "leftNamePlaceholder",
     "leftTeapotPlaceholder", "leftTimerPlaceholder", "leftSendCardPlaceholder",
     "landownerIconLeftPlaceholder", "left_gold_sprite_bg", "leftCoinPlaceholder",
     "leftCoinNumPlaceholder", "leftcard_top", "labelLeftCardNum", "leftOpenhandPlaceholder",
     "disconnectedLeft"},
}}};

}  // namespace vorla::ddz
