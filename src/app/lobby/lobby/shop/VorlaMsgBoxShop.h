#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct ShopRow;

/// The gold packs for sale. It stays open until the server confirms a payment.
class VorlaMsgBoxShop : public VorlaMsgBox {
protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void LoadRows();
  void ReloadShopListView(const std::vector<ShopRow>& rows);
  void OnShopCellClick(int index);

  Handle<VorlaMyListView> _shopListView;
};

}  // namespace vorla
