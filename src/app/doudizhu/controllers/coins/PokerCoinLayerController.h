#pragma once

#include "app/doudizhu/controllers/table/PokerLayerController.h"

namespace vorla::ddz {

/// A table that is played for coins, where the player starts each hand and asks for its details.
class PokerCoinLayerController : public PokerLayerController {
public:
  explicit PokerCoinLayerController(TableProperties properties);

  void handleDisplayChangetable() override;

private:
  void onEnterTransitionFinish() override;
  void updateUI(TableState state) override;

  void showSelector(Owned<Node> selector);
  void wantStartGame(bool showCard);
  void showOpponentsResult(const TableSeat& seat);

  Handle<Node> _prepareSelector;
};

}  // namespace vorla::ddz
