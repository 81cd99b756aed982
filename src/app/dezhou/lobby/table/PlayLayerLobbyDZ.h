/*
 * Declares the scene layer that joins the server's records, the user's keys and touches, and the
 * parts of the table. Many record handlers only forward to the core or to one of its parts, so the
 * work behind a bet or a deal is found there. The others, along with the input handlers, are
 * declared here as the layer's own. The core and the turn controls belong to the layer.
 */
#pragma once

#include <functional>
#include <memory>

#include "app/dezhou/lobby/table/core/TableCoreDZ.h"
#include "app/dezhou/lobby/table/models/SeatSelection.h"
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {
class Widget;
}

namespace vorla::dz {

// A declaration is enough for these two, as the header holds only a pointer and a handle to them.
class PhoneTurnControlsDZ;
class MarqueeDZ;

/// The Hold'em table: it draws what the server pushes, seat by seat, and lets the user act by the
/// remote's action pad or by the buttons on a phone.
class PlayLayerLobbyDZ : public VorlaModuleLayer {
public:
  PlayLayerLobbyDZ(VorlaModuleMgr& moduleMgr, TableSnapshotDZ data, std::function<void()> hallFun);
  ~PlayLayerLobbyDZ() override;

  // This and the forwarders below dereference _core unchecked, and it starts out null, so the core
  // must be set before the first call.
  TableCoreDZ& Core() { return *_core; }
  const TableSnapshotDZ& Data() const { return _core->Data(); }
  // The layer's own copy, separate from the data behind Data(); a change to one does not show in
  // the other.
  const TableSnapshotDZ& GetSnapshot() const { return _snapshot; }

  // The table's operations, each written once in its part.
  void ReloadPlayerView() { _core->ReloadPlayerView(); }
  void ConfirmDealer(const DealerRecordDZ& r) { _core->betting.ConfirmDealer(r); }
  void TurnOperation(const TurnRecordDZ& r) { _core->betting.TurnOperation(r); }
  void PlayerBet(const BetRecordDZ& r) { _core->betting.PlayerBet(r); }
  void PlayerDiscard(const FoldRecordDZ& r) { _core->betting.PlayerDiscard(r); }
  void PlayerToReward(const TipRecordDZ& r) { _core->betting.PlayerToReward(r); }
  // Goes to the core itself and not to one part, because the end of a betting round touches the
  // badge, the names and the chips together.
  void PlayerJackpotChange(const PotRecordDZ& r) { _core->PlayerJackpotChange(r); }
  void SendCard(const DealRecordDZ& r) { _core->cards.SendCard(r); }
  // Places count from 1, and the core ignores a place that is off the board.
  void SendTableCardAni(int place, std::optional<CardCode> c) {
    _core->cards.SendTableCardAni(place, c);
  }
  void TableSettlement(const SettlementDZ& r) { _core->showdown.TableSettlement(r); }
  void ClearTable();
  void OnPlaying();
  void BackInGame(const std::optional<TableSnapshotDZ>& snapshot);
  void PlayerSitDown(const SitDownRecordDZ& message);
  void PlayerStandUp(const StandUpRecordDZ& message);

  void OnHPClick(ClientSeat seat);
  void OnRewardClick();
  void OnMenuClick();
  void ShowUserInfo(const Handle<PlayerViewDZ>& view);
  void GoldNotEnough();
  void HeadSelectAni();
  void ExitGame();

  /// Seated, in the hand and while it runs: leaving must be confirmed.
  bool MustConfirmLeaving() const;

  // The handle can be empty, so test it before use, as the core does.
  Handle<PlayerViewDZ> MyPlayerView() const { return _core->seats._myPlayerView; }
  TableStateDZ TableState() const { return _core->_tableState; }

  std::function<void()> _hallFun;
  bool _isAutoAddChips = false;
  Chips _autoAddChipNum = 0;
  bool _lockSocketTCP = false;
  Seconds _timerDT = 0;
  SeatSelection _selection;
  Handle<Widget> _menuButton;
  Handle<Widget> _rewardButton;
  Handle<Node> _tableTipText;
  Handle<Node> _rewardCsb;

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  void OnKeypadBack() override;
  void OnKeypadMenu() override;
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  // Up and Down do nothing here; the selection moves with Left and Right.
  void OnKeypadUp() override {}
  void OnKeypadDown() override {}
  void OnKeypadConfirm() override;
  bool OnTouchBegan(const Touch& touch) override;

private:
  void ListenForTheTable();
  void OnEnterBackground();
  void OnEnterForeground();
  void OpenPad(const TurnButtonsDZ& buttons, std::optional<int> left);
  /// Left or Right through the seats and the tip button.
  void MoveSelection(void (SeatSelection::*step)());
  void update();
  void SetTitle();

  TableSnapshotDZ _snapshot;
  Handle<Node> _csb;
  // Declared before _core, so it is destroyed after it: members go in reverse order of
  // declaration.
  std::unique_ptr<TurnControlsDZ> _controls;
  // A plain pointer, which owns nothing and starts as null.
  PhoneTurnControlsDZ* _phone = nullptr;
  std::unique_ptr<TableCoreDZ> _core;
  bool _inBackground = false;
  Ticket _update;
  Handle<MarqueeDZ> _marquee;
};

}  // namespace vorla::dz
