/*
 * Shows a rank either as a picture or as digits and hides the node of the other kind. Neither path
 * makes its own node visible again, so a row is to be filled from a layout in which both still
 * show.
 */
#include "app/lobby/contest/RankMark.h"

#include <fmt/core.h>

#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla {
namespace {

constexpr float WIDEST_MARK = 140;

void ShowRankDigits(const Node& row, std::string_view text) {
  row.find("Sprite_rank")->setVisible(false);
  const auto digits = row.find<DigitLabel>("AtlasLabel_rank");
  digits->setText(text);
  // The limit is tested on the bounding box, but the scale comes from the label's size: a width of
  // 200 gives 140 / 200 = 0.7.
  if (digits->boundingBox().size.width > WIDEST_MARK)
    digits->setScale(WIDEST_MARK / digits->size().width);
}

}  // namespace

std::optional<std::string_view> MedalPicture(int rank) {
  switch (rank) {
    case 1: return "vl_game_award_gold.png";
    case 2: return "vl_game_award_silver.png";
    case 3: return "vl_game_award_cooper.png";
    default: return std::nullopt;
  }
}

void ShowRankMark(const Node& row, int rank) {
  if (const auto medal = MedalPicture(rank)) {
    ShowRankPicture(row, *medal);
  } else {
    ShowRankDigits(row, std::to_string(rank));
  }
}

// A range is written in digits even where it covers medal ranks: 1 and 3 give "1-3".
void ShowRankRange(const Node& row, int first, int last) {
  ShowRankDigits(row, fmt::format("{}-{}", first, last));
}

void ShowRankPicture(const Node& row, std::string_view picture) {
  row.find<Sprite>("Sprite_rank")->setPicture(picture);
  row.find("AtlasLabel_rank")->setVisible(false);
}

}  // namespace vorla
