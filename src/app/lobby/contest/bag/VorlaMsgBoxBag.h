#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct BagItem;
struct ExchangeReply;

/// The items that the player owns, to be looked at and used.
class VorlaMsgBoxBag : public VorlaMsgBox {
public:
  static void AskForItems();

protected:
  void OnCreate() override;
  void OnShow() override { after(REQUEST_DELAY, AskForItems); }

private:
  static void OnItemUsed(const ExchangeReply& reply);

  void ReloadBagListView(const std::vector<BagItem>& items);
  void OnBagCellClick(int index) const;

  Handle<VorlaMyListView> _list;
};

}  // namespace vorla
