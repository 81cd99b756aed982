#pragma once

#include <functional>

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// Ties the hub's connection to the player and keeps it alive. After a loss the way back leads
/// through the hall: the hall reconnects, then the hub, and if the hall says that the game is still
/// running, the table is cleared and bound again, and the server retells the hand.
class ServerLink {
public:
  ServerLink(Table& table, std::function<void()> clearTable);

  /// Asks again and again until the server confirms.
  void bind();

  /// Counts as bound, and asks for a game.
  void handleFDResult();

private:
  void sendHeartBeat();

  Table& _table;
  Ticket _bindingRetries;

  /// Keep-alives since the last answer.
  int _heartBeatDelay = 0;
};

}  // namespace vorla::ddz
