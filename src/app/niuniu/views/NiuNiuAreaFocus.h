#pragma once

#include <array>

#include "app/niuniu/models/NiuNiuTableModel.h"
#include "engine/scene/Node.h"

namespace vorla {
class IVorlaBaseNode;
class Widget;
}  // namespace vorla

namespace vorla::nn {

/// Where the table's focus is: on one of the four areas while bets are open, else on the row of
/// the banker, trend and help buttons, which a television highlights. An area with the focus shows
/// its frame and, on a television, what the next bet on it would place.
class NiuNiuAreaFocus {
public:
  NiuNiuAreaFocus(IVorlaBaseNode& screen, Node& table, const NiuNiuTableModel& model,
                  std::array<Handle<Widget>, 3> menuButtons);

  int GetBetPosition() const { return betPosition; }
  int GetMenuIndex() const { return menuIndex; }
  bool HasArea() const { return betPosition > 0; }

  /// An area 1..4, which only bets that are open let have the focus, or -1 for the button row.
  bool setBetPosition(int area);
  void setMenuIndex(int index);
  /// The area that had the focus last, or the first.
  int LastArea() const { return betRemPosition > 0 ? betRemPosition : 1; }
  /// The last area takes the focus; no button shows it.
  void FocusLastArea();
  /// The arrows step round the areas, or along the buttons up to either end.
  void StepLeft();
  void StepRight();
  void updateCanBet();

  /// The area 1..4 under the point, or 0.
  int AreaAt(Vec2 world) const;
  /// The chip button 1..6 under the point on a phone, or 0.
  int ChipButtonAt(Vec2 world) const;

private:
  IVorlaBaseNode& _screen;
  Node& _table;
  const NiuNiuTableModel& _model;
  std::array<Handle<Widget>, 3> _menuButtons;
  bool _phone;
  int betPosition = -1;
  int betRemPosition = -1;
  int menuIndex = 0;
};

}  // namespace vorla::nn
