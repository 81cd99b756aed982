#pragma once

#include "app/minigames/fruit/FruitMachineCore.h"

namespace vorla {

/// The fruit machine on a television, played with the remote, with a guide for the first visits.
class VorlaMsgBoxFruitMachine : public FruitMachineCore {
public:
  /// The guide's steps: arrows, then up or down, then OK; 4 waits for the OK after a first spin.
  int GuideStep() const { return _newbeeLock; }

protected:
  void OnCreate() override;
  std::string_view LayoutFile() const override { return "csb_vl_fruit_machine.csb"; }
  bool IsPhone() const override { return false; }

  void OnKeypadBack() override { OnCloseClick(); }
  void OnKeypadMenu() override { OnMenuClick(); }
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;
  void OnKeypadConfirm() override;

  void OnMenuClick() override;
  void OnStartReplyGuide() override;
  void OnSpinEndGuide() override;

private:
  void OnArrow(int step);
  bool GuideUpDown();
  void ShowHint(std::string_view name, bool shown) const;
  void HideHints() const;

  int _newbeeLock = 5;
};

}  // namespace vorla
