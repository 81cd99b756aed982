#pragma once

#include "app/lobby/mainmgr/IVorlaBaseNode.h"
#include "app/niuniu/controllers/table/FramePacer.h"
#include "app/niuniu/controllers/table/NiuNiuTableViews.h"
#include "app/niuniu/models/NiuNiuTableModel.h"

namespace vorla::nn {

/// What the table does as the round moves from state to state: bets open and close, the hands are
/// dealt, the settlement shows, and the table clears for the next round.
class NiuNiuRoundFlow {
public:
  struct Parts {
    IVorlaBaseNode& host;  ///< the table's screen, whose timers the steps wait on
    Node& table;           ///< the table's layout
    NiuNiuTableModel& model;
    NiuNiuTableViews& views;
    FramePacer& deskPacer;
    FramePacer& dealPacer;
    bool phone = false;
  };

  explicit NiuNiuRoundFlow(Parts parts);

  void setState(NiuNiuTableState next);
  void OnBettingTimeUp();
  void removeAllBet();
  void setPushCards(const Hands& pushed);
  void removeAllCards();
  /// The questions about this round's bets go when its bets close, so that none stakes on a later
  /// round.
  static void CloseBetQuestions();

private:
  void EnterState(NiuNiuTableState entered);
  void initWaitNextround();
  void initWager();
  void betsOpen();
  void exitWager();
  void initPushCard();
  void initAccount();
  void exitAccount();

  Parts _;
  NiuNiuTableModel& _model;
  NiuNiuTableViews& _views;
};

}  // namespace vorla::nn
