#pragma once

#include <string>

#include "app/dezhou/common/records/HallRecordsDZ.h"
#include "app/lobby/common/view/VorlaMyListViewCell.h"

namespace vorla::dz {

/// Blinds or buy-ins as "small/big", each through the amount formatter; unchanged without
/// exactly one "/".
std::optional<std::string> PairOfAmounts(const std::string& text);

/// One blind level.
class VorlaDZRoomOptionsCell : public VorlaMyListViewCell {
public:
  VorlaDZRoomOptionsCell(int index, RoomOptionDZ option)
      : VorlaMyListViewCell(index), _option(std::move(option)) {}

  const RoomOptionDZ& GetData() const { return _option; }

private:
  void OnCreate() override;
  void OnHighLight(bool on) override;

  RoomOptionDZ _option;
  Handle<Node> _frame;
};

/// One table of the chosen level.
class VorlaDZRoomListCell : public VorlaMyListViewCell {
public:
  static constexpr Seconds GAIN_TIME = 0.17;
  static constexpr Seconds LOSS_TIME = 0.1;

  VorlaDZRoomListCell(int index, RoomListRowDZ row)
      : VorlaMyListViewCell(index), _row(std::move(row)) {}

  const RoomListRowDZ& GetData() const { return _row; }

  /// The row comes from `delay` seconds on, from the right.
  void FlyIn(Seconds delay);

  /// The selection arrives (`gained`) or leaves, moving up or down.
  void PlayChange(bool gained, bool up);

private:
  void OnCreate() override;
  void OnHighLight(bool on) override;

  RoomListRowDZ _row;
  Handle<Node> _frame;
  Handle<Node> _content;
};

}  // namespace vorla::dz
