#pragma once

#include <memory>

#include "app/dezhou/lobby/table/core/TableCoreDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieGuideScriptDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::dz {

/// The tutorial's table: one fixed hand against `Lark` and `Finch`, drawn with the table's own
/// operations, step by step as its overlay asks. It sends nothing and hears no server.
class NewbieGuideDZ : public VorlaMsgBox {
public:
  NewbieGuideDZ();
  ~NewbieGuideDZ() override;

  /// Runs step 2 to 6 of the script; any other number does nothing.
  void NewbieGuideSteps(int step);

  TableCoreDZ& Core() { return *_core; }

  // The table's operations, each written once in its part.
  void ReloadPlayerView() { _core->ReloadPlayerView(); }
  void PlayStart() { _core->PlayStart(); }
  void ConfirmDealer(const DealerRecordDZ& r) { _core->betting.ConfirmDealer(r); }
  void TurnOperation(const TurnRecordDZ& r) { _core->betting.TurnOperation(r); }
  void PlayerBet(const BetRecordDZ& r) { _core->betting.PlayerBet(r); }
  void PlayerDiscard(const FoldRecordDZ& r) { _core->betting.PlayerDiscard(r); }
  void PlayerJackpotChange(const PotRecordDZ& r) { _core->PlayerJackpotChange(r); }
  void SendCard(const DealRecordDZ& r) { _core->cards.SendCard(r); }
  void SendTableCardAni(int place, std::optional<CardCode> c) {
    _core->cards.SendTableCardAni(place, c);
  }
  void TableSettlement(const SettlementDZ& r) { _core->showdown.TableSettlement(r); }

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  bool IsShowAnimation() const override { return false; }
  bool IsBackMask() const override { return false; }
  void OnKeypadBack() override { Close(); }
  void OnKeypadMenu() override {}
  void OnKeypadLeft() override {}
  void OnKeypadRight() override {}
  void OnKeypadUp() override {}
  void OnKeypadDown() override {}
  void OnKeypadConfirm() override {}

private:
  void Run(const NewbieRecordDZ& record);

  IdDZ _me;
  Handle<Node> _csb;
  NoTurnControlsDZ _controls;
  std::unique_ptr<TableCoreDZ> _core;
  Ticket _update;
};

}  // namespace vorla::dz
