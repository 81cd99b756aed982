#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class PrizeAnimationController;
class PrizeButtonController;
class TableNotices;

/// A gift that the server drops on the table: it goes to the mailbox, or to whoever grabs it.
class Gifts {
public:
  Gifts(Table& table, TableNotices& notices);

private:
  void handleGetPropsGift(const PropsGiftInfo& gift);
  void handlePlunderGiftResult(const PropsGiftInfo& result);
  void offerGrab(const PropsGiftInfo& gift);
  void openBox(const PropsGiftInfo& prize) const;

  Table& _table;
  TableNotices& _notices;
  Handle<PrizeAnimationController> _prizeAnimationController;
  Handle<PrizeButtonController> _prizeButtonController;
};

}  // namespace vorla::ddz
