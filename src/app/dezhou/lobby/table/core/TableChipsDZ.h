#pragma once

#include <array>
#include <vector>

#include "app/dezhou/lobby/table/core/TableSeatsDZ.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla {
class Label;
}

namespace vorla::dz {

/// A place where chips lie: a seat's bet, a side pot or the main pot. Its label shows an amount
/// and keeps it; its pile stands beside it, not in it, so hiding the spot leaves the pile.
struct ChipSpotDZ {
  Handle<Node> spot;
  Handle<Label> text;
  Chips chips = 0;
  std::vector<Handle<Sprite>> chipsList;

  /// The amount shown on the label and kept.
  void ShowAmount(Chips amount);
  void Reset();
};

/// The spots, their piles and every flight of chips.
class TableChipsDZ {
public:
  explicit TableChipsDZ(TableStageDZ& stage);

  ChipSpotDZ& BetSpot(ClientSeat seat) { return _chipsNumSpriteList[seat.Index()]; }

  /// Redraws the pile of a spot for an amount, at most six chips, from the bottom up.
  void RefreshChipSprite(ChipSpotDZ& spot, std::optional<Chips> amount);

  /// Where the pile of a spot begins, in the space the table draws in.
  Vec2 PileBase(const ChipSpotDZ& spot) const;

  /// Shows an amount on a spot with its pile.
  void ShowSpot(ChipSpotDZ& spot, Chips amount);
  void HideSpot(ChipSpotDZ& spot);

  /// Chips for `amount` from one point to another; `arrived` runs when the last one lands.
  void Fly(Chips amount, Vec2 from, float rise, Vec2 to, const std::function<Seconds(int)>& time,
           std::function<void()> arrived, int z = 0);

  /// The bets of the round go to the main pot, and the side pots are drawn anew.
  void GatherBets(const PotRecordDZ& record);
  void ShowMainPot(Chips amount);

  /// The snapshot's pots, as at entry and after a resume.
  void DrawPots(const TableInfoDZ& table);

  /// "底池 " and the pot, plain.
  void ShowPotText(Chips pot);
  void HidePotText();

  void ClearTable();

  std::array<ChipSpotDZ, SEAT_COUNT> _chipsNumSpriteList;
  std::array<ChipSpotDZ, SIDE_POTS> _edgePoolSpriteList;
  ChipSpotDZ _chipsTotalPool;
  Handle<Label> _endPoolText;
  Handle<Node> _coverBgSprite;

private:
  TableStageDZ& _stage;
};

}  // namespace vorla::dz
