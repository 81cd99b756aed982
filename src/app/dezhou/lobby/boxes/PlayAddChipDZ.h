#pragma once

#include <optional>

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/models/TopUpStops.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {
class Label;
class Slider;
}  // namespace vorla

namespace vorla::dz {

/// The top-up box: an amount between the table's minimum and maximum buy-in, and whether to top
/// up by itself from then on.
class PlayAddChipDZ : public VorlaMsgBox {
public:
  explicit PlayAddChipDZ(Handle<PlayLayerLobbyDZ> table) : _delegate(std::move(table)) {}

  void OnTickClick();
  void OnConfirmClick();
  const TopUpStops& Stops() const { return *_stops; }

protected:
  void OnCreate() override;
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;
  void OnKeypadConfirm() override;
  void OnKeypadMenu() override {}

private:
  void ShowChosen();
  void ShowRow();
  void Light(const char* button);
  /// A key's step to the next or previous stop, from the stop the label shows.
  void Step(const char* button, void (TopUpStops::*step)());

  Handle<PlayLayerLobbyDZ> _delegate;
  TableInfoDZ _data;
  std::optional<TopUpStops> _stops;
  int _selectedIndex = 2;
  Handle<Node> _layout;
  Handle<Slider> _slider;
  Handle<Node> _tick;
  bool _moving = false;
};

}  // namespace vorla::dz
