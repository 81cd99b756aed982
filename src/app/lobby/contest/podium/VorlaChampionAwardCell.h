#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"

namespace vorla {

/// One prize of the exchange tab.
class VorlaChampionAwardCell : public VorlaMyListViewCell {
public:
  VorlaChampionAwardCell(TicketAward award, std::function<void()> onHighlight)
      : _award(std::move(award)), _onHighlight(std::move(onHighlight)) {}

  /// Claims the prize, if the player has the tickets.
  void OnGetButtonClick() const;

protected:
  void OnCreate() override;
  void OnHighLight(bool on) override;

private:
  TicketAward _award;
  std::function<void()> _onHighlight;
};

}  // namespace vorla
