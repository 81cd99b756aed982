/*
 * Declares the box for a net-casting game whose buttons and frames sit in parallel arrays indexed
 * by net. The keypad's menu and back keys are forwarded to the click handlers, so both kinds of
 * input take one path. Other code can learn whether a cast is under way from the lock flag alone.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/minigames/fisherman/FishermanRecords.h"

namespace vorla {

class Button;

/// The fisherman: one cast of one of three nets, bought with gold; the catch is paid in tickets.
class VorlaMsgBoxVorlaFisherman : public VorlaMsgBox {
public:
  bool IsCasting() const { return _lock; }

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  bool IsShowAnimation() const override { return false; }
  void OnHighlightButton(const Handle<Widget>& control) override;
  void OnKeypadMenu() override { OnMenuClick(); }
  void OnKeypadBack() override { OnCloseClick(); }

private:
  void ReloadNets(const std::vector<FishermanNetConfig>& nets);
  void ReloadUserInfo();
  void Limit(int net, std::optional<int> limit);
  void ShowFrame(int net);
  void OnNetsButtonClick(int net);
  void OnHookReply(const FishermanHookReply& reply);
  void Reveal(const FishermanHookReply& reply);
  void OnCastFailed();
  void OnMenuClick();
  void OnCloseClick();
  void update();
  void Swim(Handle<Node> fish, int kind, bool rightwards, bool first);

  Handle<Node> _layout;
  // These arrays have NET_COUNT slots from the start, while _nets can hold fewer or more entries,
  // so an index valid here need not be valid there.
  std::array<Handle<Button>, NET_COUNT> _buttons;
  std::array<Handle<Node>, NET_COUNT> _frames;
  std::vector<FishermanNetConfig> _nets;
  std::optional<FishermanHookReply> _fishResults;
  Handle<Node> _castAnimation;
  bool _lock = false;
  bool _awaitingReply = false;
  int _refreshFishNums = 3;
  Ticket _updateSchedule;
};

}  // namespace vorla
