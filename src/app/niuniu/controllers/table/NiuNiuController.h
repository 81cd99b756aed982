#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"
#include "app/niuniu/controllers/table/FramePacer.h"
#include "app/niuniu/models/NiuNiuBankerQueue.h"
#include "app/niuniu/models/NiuNiuDesk.h"
#include "app/niuniu/models/NiuNiuRound.h"
#include "app/niuniu/models/NiuNiuSeats.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "app/niuniu/views/NiuNiuChipButtons.h"
#include "app/niuniu/views/NiuNiuChipDesk.h"
#include "app/niuniu/views/NiuNiuClock.h"
#include "app/niuniu/views/NiuNiuHands.h"
#include "app/niuniu/views/NiuNiuPhoneMenu.h"
#include "app/niuniu/views/NiuNiuTopSeats.h"
#include "engine/action/Action.h"

namespace vorla {
class DigitLabel;
class Label;
class Sprite;
class VorlaMsgBox;
}  // namespace vorla

namespace vorla::nn {

class NNData;

/// The table's own tips, by their picture; any other kind opens the hall's tips box.
enum TableTip { TIP_START_BET = 0, TIP_STOP_BET = 1, TIP_WAITING = 2 };

/// The Niuniu table, on which the whole game is played round after round.
class NiuNiuController : public VorlaModuleLayer {
public:
  explicit NiuNiuController(VorlaModuleMgr& moduleMgr) : VorlaModuleLayer(moduleMgr) {}

  NiuNiuTableState GetState() const { return round.state(); }
  int GetBetPosition() const { return betPosition; }
  int GetMenuIndex() const { return menuIndex; }
  std::int64_t GetCanBetNum() const;
  const AreaAmounts& GetDesktopBet() const { return desk.desktopBet; }
  const AreaAmounts& GetInvestment() const { return desk.myInvestment; }
  std::int64_t GetBetAmount() const { return chipButtons->betAmount(); }
  bool IsLocked() const { return lock; }
  std::size_t ChipCount() const;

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
  void BuildAreas();
  void BindListeners();
  void _close();
  void showTip(const std::string& text, Seconds seconds, int kind, bool silent = false);
  void showTexts(const ReplyTexts& texts);
  void showError(const ReplyTexts& texts);
  Handle<VorlaMsgBox> showPopTip(int type, const std::string& text, int position = 0,
                                 std::int64_t amount = 0);
  /// The questions about this round's bets go when its bets close, so that none stakes on a later
  /// round.
  void CloseBetQuestions();
  void playEffect(std::string_view name) const;

  // Messages
  void handleNiuNiu_Enter(const NiuNiuEnterInfo& info);
  void handleNiuNiu_ReLogin();
  void handleNiuNiu_ReConnectResult(const NiuNiuReConnectInfo& info);
  void handleNiuNiu_Exit(const ReplyTexts& texts);
  void handleNiuNiu_NewGame(const NewGamePush& push);
  void handleNiuNiu_Wager(const WagerReply& reply);
  void handleNiuNiu_B_Wagered_seat(const WageredSeatPush& push);
  void handleNiuNiu_B_BetChanged(const BetChangedPush& push);
  void FlyDeskTotals(const BetChangedPush& push);
  void handleNiuNiu_B_PushCards(const PushCardsPush& push);
  void handleNiuNiu_DesktopInfo(const PushCardsPush& push);
  void handleNiuNiu_B_Account(const NiuNiuAccount& account);
  void handAccountClosed();
  void handleNiuNiu_B_ChangeBanker(const ChangeBankerPush& push);
  void handleNiuNiu_B_UnBanker(const UnBankerPush& push);
  void handleNiuNiu_Banker_Quit(const BankerQuitReply& reply);
  void handleNiuNiu_Banker_Apply(const BankerApplyReply& reply);
  void handleNiuNiu_Candidate(const CandidateReply& reply);
  void handleNiuNiu_History(const HistoryReply& reply);
  void handleNiuNiu_Online(const OnlinePush& push);
  void handleNiuNiu_UpdateSeat(const UpdateSeatPush& push);
  void handleNiuNiu_countdown(const CountdownPush& push);
  void handleNiuNiu_GoldChanged();
  void TakeConfigs(const NiuNiuConfigs& configs, bool atEntry);
  void LayDesk(const AreaMap& positions);
  void EndOfBanking();
  void handleRefusal();

  // States and the clock
  void setState(NiuNiuTableState next);
  void ListenToTheRound();
  void EnterState(NiuNiuTableState entered);
  void initWaitNextround();
  void initWager();
  void betsOpen();
  void exitWager();
  void initPushCard();
  void initAccount();
  void exitAccount();
  void OnBettingTimeUp();

  // Betting and chips
  void updateCanBet();
  bool setBetPosition(int area);
  void chipIn(std::int64_t amount, bool allIn);
  void chipInByTouch(int area);
  void TouchBetStep();
  void ReleaseTouch();
  bool checkGoldEnough(std::int64_t amount);
  bool RefuseEmptyBet();
  void SendWager(int area, std::int64_t amount);
  void continueWager();
  void setAmount(int button);
  void setAmountInfo();
  void setContinueBet();
  void setDesktopBet(int area, std::int64_t total);
  void createDesktopBet(const ChipFlight& flight);
  Vec2 SpotPosition(int spot) const;
  void removeAllBet();
  void updateDesktopBet();
  void hidePuttedInfo();
  void SetPutted(int area, std::int64_t amount, std::optional<bool> shown);
  void ShowChipTip(bool shown);

  // Cards
  void setPushCards(const Hands& pushed);
  void showPushCards(const Hands& pushed);
  void removeAllCards();
  void openAllCards();

  // Settlement
  void doAccount_step1();
  void doAccount_step2();
  void doAccount_step3();
  std::vector<SeatStake> SeatStakesOn(int area) const;
  void WhenChipsRest(std::function<void()> next);
  void showAccountController();
  void OpenAccountBoard();
  void ShowSeatResults();
  void setTopThreeFlag();
  void removeAllTop_Account_Ani();
  void updateBanker();
  void setBankerBet(std::int64_t gold);
  void setBankerButton();
  void setBankerRound();
  void setOnLineCount(std::int64_t count);
  void setMyBet(std::int64_t gold);
  void updateMyInfo();

  // Keys, touch and seats
  void setMenuIndex(int index);
  void onBtnBankerUpClicked();
  void onBtnTrendClicked();
  void onBtnHelpClicked();
  int AreaAt(Vec2 world) const;
  void sitDown(int seat);
  void setTopPlayer();
  bool IsMe(const WireId& id) const;

  bool IsPhone() const;

  NNData* userData = nullptr;
  Handle<Node> _layout;
  Handle<Node> _chipTip;
  Handle<Node> _csbTip;
  std::array<Handle<Widget>, 3> _menuButtons;

  NiuNiuRound round;
  std::optional<NiuNiuClock> clock;
  std::optional<NiuNiuChipDesk> chips;
  std::optional<NiuNiuHands> hands;
  std::optional<NiuNiuTopSeats> topSeats;
  std::optional<NiuNiuChipButtons> chipButtons;
  std::optional<NiuNiuPhoneMenu> menu;
  NiuNiuDesk desk;
  NiuNiuBankerQueue queue;
  NiuNiuSeats seats;
  std::optional<Hands> handful_cards;
  int betPosition = -1;
  int betRemPosition = -1;
  int menuIndex = 0;
  AreaMap subTotal{};
  Handle<Node> accountController;
  bool allowChipin = true;
  bool showChipTip = true;
  bool lock = false;
  int heldArea = 0;  ///< the area a finger holds down, or 0

  std::int64_t myCoin = 0;
  WireId myId;
  std::string nickName;
  std::string myHeadPicture;
  std::string myHeadPicture2;

  std::optional<std::int64_t> account_mybet;
  std::optional<std::int64_t> account_bankerbet;
  std::optional<std::array<std::optional<SeatResult>, SEAT_COUNT>> sitdown_player_data;
  std::optional<NiuNiuAccount> accountData;
  /// While a new settlement board takes the place of the last, whose closing ends nothing.
  bool replacingBoard = false;

  // A burst of pushes redraws the desk, the board and the deal once a frame, with the latest.
  FramePacer deskPacer{*this, 17'050};
  FramePacer boardPacer{*this, 17'051};
  FramePacer dealPacer{*this, 17'052};
};

}  // namespace vorla::nn
