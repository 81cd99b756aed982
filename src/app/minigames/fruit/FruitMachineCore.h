#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/minigames/fruit/FruitLamps.h"
#include "app/minigames/fruit/FruitLight.h"
#include "app/minigames/fruit/FruitModel.h"
#include "app/minigames/fruit/FruitRecords.h"

namespace vorla {

class Button;
class DigitLabel;
class Sprite;
class Widget;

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
  void ShowLamps(const std::vector<LitLamp>& lamps) override { _lamps.ShowLamps(lamps); }
  void FlashLamp(int lamp) override { _lamps.FlashLamp(lamp); }
  void FlashRing() override { _lamps.FlashRing(); }
  void PulseJp(Seconds each) override { _lamps.PulseJp(each); }
  void HideJp() override { _lamps.HideJp(); }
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
  FruitLamps _lamps;
  std::array<Handle<DigitLabel>, AREA_COUNT> _bettingNumList;
  Handle<DigitLabel> _allGameCurrency;
  Handle<DigitLabel> _winGameCurrency;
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
