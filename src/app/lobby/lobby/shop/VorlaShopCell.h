/*
 * Keeps its own copy of a shop row, so the cell can still show and pay after the list's source
 * rows are gone.
 */
#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"

namespace vorla {

class VorlaShopCell : public VorlaMyListViewCell {
public:
  explicit VorlaShopCell(ShopRow row) : _shopDetail(std::move(row)) {}

  void OnPayButtonClick() const;

protected:
  void OnCreate() override;

private:
  void ShowPrice() const;

  ShopRow _shopDetail;
};

}  // namespace vorla
