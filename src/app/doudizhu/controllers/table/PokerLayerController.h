#pragma once

#include "app/doudizhu/components/KeypadReceiver.h"
#include "app/doudizhu/controllers/table/Gifts.h"
#include "app/doudizhu/controllers/table/NoviceHelp.h"
#include "app/doudizhu/controllers/table/RoomLogin.h"
#include "app/doudizhu/controllers/table/TableLabels.h"
#include "app/doudizhu/controllers/table/TableMenu.h"
#include "app/doudizhu/controllers/table/TableNotices.h"
#include "app/doudizhu/controllers/table/flow/Dealing.h"
#include "app/doudizhu/controllers/table/flow/Delegation.h"
#include "app/doudizhu/controllers/table/flow/LandlordFlow.h"
#include "app/doudizhu/controllers/table/flow/Seating.h"
#include "app/doudizhu/controllers/table/flow/Settlement.h"
#include "app/doudizhu/controllers/table/flow/TurnFlow.h"
#include "app/doudizhu/controllers/table/hand/MyHand.h"

namespace vorla::ddz {

/// What every three-player table does. Each of its parts listens to the replies and model events of
/// one phase of the game; this class holds them, takes the keys, and clears up between hands.
///
/// It needs the scene's components (see "SceneComponents.h") and the signed-in player.
class PokerLayerController : public Node, public KeypadReceiver {
public:
  bool onKeypadBack() override {
    _menu.onKeypadBack();
    return true;
  }
  bool onKeypadMenu() override {
    _menu.onKeypadMenu();
    return true;
  }

  TableModel& tableModel() { return _table.model; }

  // The choices of a menu that a game without the hall puts over the table

  void setMenuHandler(std::function<void()> open) { _menu.setMenuHandler(std::move(open)); }
  virtual void handleDisplayChangetable() { _menu.handleDisplayChangetable(); }
  void handleDisplayQuit() { _menu.handleDisplayQuit(); }

protected:
  PokerLayerController(TableProperties properties, const Stakes& stakes);

  Table& table() { return _table; }
  TableLabels& labels() { return _labels; }
  TableMenu& menu() { return _menu; }
  Settlement& settlement() { return _settlement; }

  /// The table has entered a state between two hands.
  virtual void updateUI(TableState state);

  /// Takes away the cards of the last hand and its settlement.
  void clearLastHand();

  /// Resets the table in place, for the server to seat the players again. A settlement stays.
  void ClearTabel();

  /// The hand ends without a settlement, and the same table waits for the next.
  void endHandInPlace();

  void onEnter() override;
  void onExit() override;

private:
  void onTableRequestReady();
  void clearHand();
  void abortHand(TableState next);

  Table _table;
  MyHand _hand{_table};
  TableLabels _labels{_table};
  RoomLogin _roomLogin{_table, _labels};
  Seating _seating{_table};
  Dealing _dealing{_table, _hand};
  LandlordFlow _landlord{_table, _hand};
  TurnFlow _turns{_table, _hand};
  Delegation _delegation{_table};
  Settlement _settlement{_table, _hand, _labels};
  TableNotices _notices{_table};
  Gifts _gifts{_table, _notices};
  TableMenu _menu{_table};
  NoviceHelp _noviceHelp{_table};
  Subscription _keypad;
};

}  // namespace vorla::ddz
