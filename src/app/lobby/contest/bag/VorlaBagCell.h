/*
 * Declares a row that holds its own copy of the item, counts the time down in that copy, and
 * reaches its box through a handle.
 */
#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"

namespace vorla {

class VorlaMsgBoxBag;

/// One item of the bag.
class VorlaBagCell : public VorlaMyListViewCell {
public:
  VorlaBagCell(BagItem item, VorlaMsgBoxBag& bag);

  void OnUseButtonClick() const;

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  void CountDown();

  BagItem _item;
  Handle<VorlaMsgBoxBag> _bag;
  Ticket _countdown;
};

}  // namespace vorla
