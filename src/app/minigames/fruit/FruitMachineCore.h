#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/minigames/fruit/FruitLight.h"
#include "app/minigames/fruit/FruitRecords.h"

namespace vorla {

class Button;
class DigitLabel;
class Sprite;
class Widget;

/// What the board shows, kept apart from the labels that show it.
struct FruitModel {
  std::int64_t balance = 0;  ///< taken down as units are placed, overwritten by the replies
  std::int64_t win = 0;      ///< the last spin's win, not yet merged into the balance
  std::array<std::optional<int>, AREA_COUNT> counters{0, 0, 0, 0, 0, 0, 0, 0};  ///< blank: none
  FruitBets now{};                ///< the counters after the last bet that reached them
  std::optional<FruitBets> last;  ///< the bets of the last spin asked for, while no bet followed

  int Counter(int area) const { return counters[area - 1].value_or(0); }
  std::int64_t OnAreas() const;
  bool HasPendingWin() const { return win > 0; }
};

/// The confirm button's three modes.
enum class ConfirmMode { Ready = 1, Manual = 2, Auto = 3 };

/// The fruit machine that both forms share: the board, its bets, the spin and the game currency.
/// Each form is a thin box over it that says how it is laid out, turned and touched.
class FruitMachineCore : public VorlaMsgBox, protected FruitLightOutput {
public:
  const FruitModel& Model() const { return _model; }
  ConfirmMode Mode() const { return _type; }
  bool IsLocked() const { return _lock; }
  const FruitLight& Light() const { return _light; }

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  void OnSelectButton(const Handle<Widget>& /*control*/) override {}
  void OnFocusShown(bool shown) override;

  // What sets the forms apart

  virtual std::string_view LayoutFile() const = 0;
  virtual bool IsPhone() const = 0;
  virtual void OnMenuClick() = 0;

  /// A box that this one opens itself, after its `Show`.
  virtual void Turn(VorlaMsgBox& /*box*/) {}

  /// The limit and gold-not-enough boxes of a bet.
  virtual void OpenBetRefusal(BoxKey<> key);

  virtual void HighlightSelected();
  virtual void OnStartReplyGuide() {}
  virtual void OnSpinEndGuide() {}

  // The board's operations, shared by keys, taps and holds

  void OnAreaClick(int area);
  void OnAddBetting();
  void OnAddEveryArea();
  void OnConfirmClick();
  void SelectArea(int step);
  void OnCloseClick();

  void Flash(const Handle<Widget>& button) const;
  void ShowModel();
  bool CanPlay() const { return !_lock && !_startPending; }

  /// Opens, shows and turns a box.
  template <class... Args>
  Handle<VorlaMsgBox> OpenOwn(BoxKey<Args...> key, const std::type_identity_t<Args>&... args);

  Handle<Node> _layout;
  Handle<Button> _confirmButton;
  std::array<Handle<Button>, AREA_COUNT> _selBettingList;
  Handle<Button> _allButton;
  Handle<Button> _singleButton;
  Handle<Button> _closeButton;
  Handle<Button> _menuButton;
  Handle<Sprite> _btnNameSprite;
  int _selBettingIndex = 1;
  ConfirmMode _type = ConfirmMode::Ready;
  bool _lock = false;

private:
  // The light's view of the board
  void ShowLamps(const std::vector<LitLamp>& lamps) override;
  void FlashLamp(int lamp) override;
  void FlashRing() override;
  void PulseJp(Seconds each) override;
  void HideJp() override;
  std::int32_t PlaySound(std::string_view file) override;
  void StopSound(std::int32_t sound) override;
  void AddWinCredit(int lamp) override;
  void PrizeResult() override;

  void BuildBoard();
  void ListenToReplies();
  bool PassesPayment();
  void StopIdleLight();
  void SetMode(ConfirmMode mode);
  void SendStart(const FruitBets& bets);
  void SendMerge();
  void OnStartReply(const FruitMachineStartReply& reply);
  void OnExchangeReply(const GameCurrencyReply& reply);
  void OnMergeReply(const GameCurrencyReply& reply);
  void OnExchangeBackReply(const GameCurrencyReply& reply);
  void OnRequestFailed();
  void gameCurrencyAni();
  void EndCountUp();
  void EndOfSpin();
  void winFruitSound(int extraLamps);
  void EnableBoard(bool enabled);
  void PulseOkFrame();

  FruitModel _model;
  FruitLight _light{*this};
  FruitMachineStartReply _spin;
  std::optional<std::int64_t> _credit;
  bool _startPending = false;
  bool _mergePending = false;
  std::array<Handle<Sprite>, LAMP_COUNT> _fruitList;
  std::array<Handle<DigitLabel>, AREA_COUNT> _bettingNumList;
  Handle<DigitLabel> _allGameCurrency;
  Handle<DigitLabel> _winGameCurrency;
  Handle<Sprite> _jpSprite;
  Ticket _updateSchedule;
  Ticket _gameCurrencyAniSchedule;
  Seconds _countUpDue = 0;
};

template <class... Args>
Handle<VorlaMsgBox> FruitMachineCore::OpenOwn(BoxKey<Args...> key,
                                              const std::type_identity_t<Args>&... args) {
  auto box = MsgBoxMgr().GetMessageBox(key, args...);
  box->Show();
  if (box) Turn(*box);
  return box;
}

}  // namespace vorla
