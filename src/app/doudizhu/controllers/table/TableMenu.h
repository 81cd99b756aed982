#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// The table's own keys and buttons, and the ways out of it.
class TableMenu {
public:
  explicit TableMenu(Table& table);

  void onKeypadBack();
  void onKeypadMenu();

  /// In place of the hall's ranking, the menu key and the menu button open this.
  void setMenuHandler(std::function<void()> open);

  /// Asks before the player leaves the table.
  void handleDisplayQuit(std::function<void()> onCancel = {});

  /// Asks the server for a seat at another table, behind the loading cover.
  void handleDisplayChangetable();

  /// Covers the table until the seating. If that does not come, the cover offers to quit.
  void showLoadingCover();

private:
  void coverFor(Seconds patience);
  static void onWantExitRoom();

  Table& _table;
  std::function<void()> _openMenu;
  Seconds _lastMove = G_Clock->elapsed();
};

}  // namespace vorla::ddz
