#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"

namespace vorla {

/// One past exchange, with its delivery state.
class VorlaChampionRecordCell : public VorlaMyListViewCell {
public:
  explicit VorlaChampionRecordCell(AwardRecord record) : _record(std::move(record)) {}

  /// Leads to a red envelope that has not been collected yet.
  void Claim() const;

protected:
  void OnCreate() override;

  /// Without a text, the layout's stays.
  void SetText(std::string_view label, const std::optional<std::string>& text) const;

  AwardRecord _record;

private:
  void RefreshData() const;
};

/// The same in the list of red envelopes alone, where the id is the order number.
class VorlaChampionRedEnvelopeCell : public VorlaChampionRecordCell {
public:
  using VorlaChampionRecordCell::VorlaChampionRecordCell;

protected:
  void OnCreate() override;
};

}  // namespace vorla
