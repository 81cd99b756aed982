#pragma once

#include "app/minigames/fruit/FruitMachineCore.h"

namespace vorla {

/// The fruit machine on a phone: the board stands upright, and a held button keeps betting.
class VorlaMsgBoxFruitMachineMobile : public FruitMachineCore {
protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  std::string_view LayoutFile() const override { return "csb_vl_fruit_machine_mobile.csb"; }
  bool IsPhone() const override { return true; }

  void OnKeypadBack() override { OnCloseClick(); }
  void OnKeypadMenu() override { OnMenuClick(); }
  void OnKeypadLeft() override { SelectArea(-1); }
  void OnKeypadRight() override { SelectArea(1); }
  void OnKeypadUp() override;
  void OnKeypadDown() override;
  void OnKeypadConfirm() override { OnConfirmClick(); }

  void OnMenuClick() override;
  void Turn(VorlaMsgBox& box) override;
  void OpenBetRefusal(BoxKey<> key) override;
  void HighlightSelected() override {}

private:
  /// The nine held buttons: the eight areas, then the all button.
  static constexpr int HELD_BUTTONS = AREA_COUNT + 1;

  void OnHold(int button, TouchPhase phase);
  void OnRepeat(int button);
  void Unit(int button);
  bool IsPressed(int button) const;
  Handle<Button> HeldButton(int button) const;
  void StopRepeat(int button);
  void OnCloseLongPress();

  std::array<Ticket, HELD_BUTTONS> _handles;
  Ticket _closeLongPressSchedule;
};

}  // namespace vorla
