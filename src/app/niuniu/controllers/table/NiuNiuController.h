/*
 * Puts the table screen together from a shared model, a set of views and three flow objects, and
 * routes keys, touches and server messages between them. A handler usually brings the model up to
 * date, then moves the round on through the round flow or redraws a view directly. The getters
 * read straight from the model and the views and keep no copy of their own. Redraws that come in
 * bursts wait in frame pacers, so their work can run after the handler that asked for it has
 * returned.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"
#include "app/niuniu/controllers/table/FramePacer.h"
#include "app/niuniu/controllers/table/NiuNiuBankerFlow.h"
#include "app/niuniu/controllers/table/NiuNiuRoundFlow.h"
#include "app/niuniu/controllers/table/NiuNiuSeatsFlow.h"
#include "app/niuniu/controllers/table/NiuNiuTableViews.h"
#include "app/niuniu/models/NiuNiuTableModel.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

class NNData;

/// The Niuniu table, on which the whole game is played round after round.
class NiuNiuController : public VorlaModuleLayer {
public:
  explicit NiuNiuController(VorlaModuleMgr& moduleMgr) : VorlaModuleLayer(moduleMgr) {}

  NiuNiuTableState GetState() const { return model.round.state(); }
  int GetBetPosition() const { return views.focus->GetBetPosition(); }
  int GetMenuIndex() const { return views.focus->GetMenuIndex(); }
  std::int64_t GetCanBetNum() const { return model.getCanBetNum(); }
  // Amounts are stored from index 0 while areas count from 1, so the total of area 2 is at index
  // 1.
  const AreaAmounts& GetDesktopBet() const { return model.desk.desktopBet; }
  const AreaAmounts& GetInvestment() const { return model.desk.myInvestment; }
  std::int64_t GetBetAmount() const { return views.chipButtons->betAmount(); }
  // The lock is cleared by a state change, a history reply and a refusal.
  bool IsLocked() const { return views.betting->lock; }
  std::size_t ChipCount() const { return views.chips->ChipCount(); }

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  void OnKeypadBack() override;
  void OnKeypadMenu() override;
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;
  void OnKeypadConfirm() override;
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;

private:
  // Building, showing and leaving
  void BuildViews();
  void BindListeners();
  void _close();
  void playEffect(std::string_view name) const;

  // Messages
  void handleNiuNiu_Enter(const NiuNiuEnterInfo& info);
  void handleNiuNiu_ReLogin();
  void handleNiuNiu_ReConnectResult(const NiuNiuReConnectInfo& info);
  void handleNiuNiu_Exit(const ReplyTexts& texts);
  void handleNiuNiu_NewGame(const NewGamePush& push);
  void handleNiuNiu_B_BetChanged(const BetChangedPush& push);
  // Runs later, from deskPacer, with the push captured when it was requested.
  void FlyDeskTotals(const BetChangedPush& push);
  void handleNiuNiu_B_PushCards(const PushCardsPush& push);
  void handleNiuNiu_DesktopInfo(const PushCardsPush& push);
  void handleNiuNiu_B_Account(const NiuNiuAccount& account);
  void handAccountClosed();
  void handleNiuNiu_History(const HistoryReply& reply);
  void handleNiuNiu_Online(const OnlinePush& push);
  void handleNiuNiu_countdown(const CountdownPush& push);
  void handleNiuNiu_GoldChanged();
  void LayDesk(const AreaMap& positions);
  // The investments only decide whether anything is drawn; the amounts themselves come from
  // model.desk, which has to be updated first.
  void ShowOwnBets(const std::optional<AreaMap>& investments, bool showNew);
  void ShowDeal(const Hands& dealt);
  void handleRefusal();

  // Keys, touch and seats
  void onBtnTrendClicked();
  void onBtnHelpClicked();
  /// Touches bet only while an area has the focus, outside the settlement, for a player who does
  /// not bank.
  bool TouchBets() const;
  // With bet false the focus moves to the touched area and nothing is staked.
  void TouchArea(Vec2 world, bool bet);

  bool IsPhone() const;

  NNData* userData = nullptr;
  Handle<Node> _layout;

  // The round and seat flows keep references to the model and the views, so both are declared
  // ahead of the flows and destroyed after them.
  NiuNiuTableModel model;
  NiuNiuTableViews views;
  // Empty until the flow is constructed. The handlers dereference it without a check, so it has to
  // exist before the first message or key arrives.
  std::optional<NiuNiuRoundFlow> flow;
  std::optional<NiuNiuBankerFlow> banking;
  std::optional<NiuNiuSeatsFlow> seating;

  // A burst of pushes redraws the desk, the board and the deal once a frame, with the latest.
  FramePacer deskPacer{*this, 17'050};
  FramePacer boardPacer{*this, 17'051};
  FramePacer dealPacer{*this, 17'052};
};

}  // namespace vorla::nn
