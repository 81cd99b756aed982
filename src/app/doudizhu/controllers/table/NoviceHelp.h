#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// On a television, explains how cards are chosen, until the player has finished a first hand.
class NoviceHelp {
public:
  explicit NoviceHelp(Table& table);

private:
  void show();
  void end();

  Table& _table;
  Handle<Node> _bubble;
};

}  // namespace vorla::ddz
