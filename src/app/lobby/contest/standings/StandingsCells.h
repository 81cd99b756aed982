#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"

namespace vorla {

/// A row of the final standings.
class VorlaMsgBoxRankInEndCell : public VorlaMyListViewCell {
public:
  VorlaMsgBoxRankInEndCell(int index, ContestRankRow row)
      : VorlaMyListViewCell(index), _row(std::move(row)) {}

protected:
  void OnCreate() override;

private:
  ContestRankRow _row;
};

/// A row of a running contest's standings. In extra time it does not say who leads.
class VorlaMsgBoxRankInGameCell : public VorlaMyListViewCell {
public:
  VorlaMsgBoxRankInGameCell(int index, ContestRankRow row, bool isExtra)
      : VorlaMyListViewCell(index), _row(std::move(row)), _isExtra(isExtra) {}

protected:
  void OnCreate() override;

private:
  ContestRankRow _row;
  bool _isExtra;
};

}  // namespace vorla
