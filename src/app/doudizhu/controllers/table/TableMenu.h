#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// The table's own keys and buttons, and the ways out of it.
class TableMenu {
public:
  explicit TableMenu(Table& table);

  void onKeypadBack();
  void onKeypadMenu();

  /// Covers the table until the seating. If that does not come, the cover offers to quit.
  void showLoadingCover();

private:
  void coverFor(Seconds patience);
  void handleDisplayQuit(std::function<void()> onCancel = {});
  static void onWantExitRoom();

  Table& _table;
  Seconds _lastMove = G_Clock->elapsed();
};

}  // namespace vorla::ddz
