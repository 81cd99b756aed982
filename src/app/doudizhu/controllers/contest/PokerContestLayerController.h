#pragma once

#include "app/doudizhu/controllers/contest/RedEnvelopes.h"
#include "app/doudizhu/controllers/contest/ServerLink.h"
#include "app/doudizhu/controllers/table/PokerLayerController.h"

namespace vorla::ddz {

/// The table of every contest, the offline one too. It is played for scores, never asks for the
/// next hand, and waits for its seating behind the loading cover.
class PokerContestLayerController : public PokerLayerController {
public:
  explicit PokerContestLayerController(TableProperties properties);

private:
  void OnCreate() override;
  void onEnterTransitionFinish() override;
  void updateUI(TableState state) override;

  void listenToContest();
  void startBinding();
  void refreshData();
  void updateCurrentTime();

  void showSettlement();
  void offerToPlayAgain();
  void againStartGame();

  void handleContestEnd(const ContestNotice& notice);
  void handleGiveUpContestResult(const ContestGiveUp& result);

  ServerLink _link{table(), [this] { ClearTabel(); }};
  RedEnvelopes _redEnvelopes{table()};

  /// From the binding until the contest is over for the player.
  bool _expectsGame = false;
};

}  // namespace vorla::ddz
