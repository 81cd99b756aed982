#pragma once

#include <functional>

#include "app/dezhou/common/records/HallRecordsDZ.h"
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {
class Label;
}  // namespace vorla

namespace vorla::dz {

class MarqueeDZ;

/// The rooms of Hold'em: the blind levels across, the tables of the chosen level down, and the
/// player's gold. Left and Right choose a level, Up and Down a table, OK sits down at it.
class VorlaDZRoom : public VorlaModuleLayer {
public:
  static constexpr Seconds STEP_LOCK = 0.2;
  static constexpr Seconds GOLD_PERIOD = 1;
  static constexpr int GOLD_TIMES = 7;
  static constexpr int FLYING_ROWS = 6;
  static constexpr Seconds ROW_STAGGER = 0.05;

  /// `hall` shows the Hold'em hall again.
  VorlaDZRoom(VorlaModuleMgr& moduleMgr, std::function<void()> hall);

private:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadLeft() override { StepLevel(KeyName::Left); }
  void OnKeypadRight() override { StepLevel(KeyName::Right); }
  void OnKeypadUp() override { StepTable(KeyName::Up); }
  void OnKeypadDown() override { StepTable(KeyName::Down); }
  void OnKeypadConfirm() override;
  void OnKeypadBack() override;
  bool OnTouchBegan(const Touch& touch) override;

  void ShowGold();
  void ReloadLevels(const std::vector<RoomOptionDZ>& levels);
  void ReloadTables(const std::vector<RoomListRowDZ>& tables);
  void StepLevel(KeyName key);
  void StepTable(KeyName key);
  void ChooseLevel(int index);
  void ChooseTable(int index);
  void CheckCanUpOrDown();

  std::function<void()> _fun;
  Handle<Label> _goldText;
  Handle<Node> _arrowUpSprite;
  Handle<Node> _arrowDownSprite;
  Handle<VorlaMyListView> _optionsListView;
  Handle<VorlaMyListView> _roomListView;
  Handle<MarqueeDZ> _marquee;
  bool _lock = false;
};

}  // namespace vorla::dz
