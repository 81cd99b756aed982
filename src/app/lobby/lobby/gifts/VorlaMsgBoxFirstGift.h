#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct ReceivedGift;

/// Collects and unwraps a new player's gift, then hands over to the choice of a game. It takes no
/// input, so it must end by itself whatever the server does.
class VorlaMsgBoxFirstGift : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxFirstGift(Handle<VorlaMyListView> gameList)
      : _hallListView(std::move(gameList)) {}

  void OnKeyClick(KeyName /*key*/) override {}

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsBackMask() const override { return false; }
  bool IsShowAnimation() const override { return false; }

private:
  enum class Stage { Arriving, Collecting, Opened };

  void EnterStage(Stage stage, std::string_view layout, Playback playback = Playback::Once);
  void Collect();
  void GiveUp();
  void ShowAni3(const ReceivedGift& gift);

  Handle<VorlaMyListView> _hallListView;
  Handle<Node> _layout;
  Stage _stage = Stage::Arriving;
};

}  // namespace vorla
