#pragma once

#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct ShopRow;

/// The gold packs for sale. It stays open until the server confirms a payment.
class VorlaMsgBoxShop : public VorlaMsgBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_shop.csb", "csb_vl_shop_cell.csb"};

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void LoadRows();
  void ReloadShopListView(const std::vector<ShopRow>& rows);
  void OnShopCellClick(int index);

  Handle<VorlaMyListView> _shopListView;
  bool _listed = false;
};

}  // namespace vorla
