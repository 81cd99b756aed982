#pragma once

#include "app/doudizhu/models/TableModel.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The table layer. For as long as it is there, the scene has the table's popups and keypad.
class PokerContestScene : public Node {
public:
  explicit PokerContestScene(TableProperties room) : _room(std::move(room)) {}

private:
  void OnCreate() override;
  void onExit() override;

  TableProperties _room;
};

}  // namespace vorla::ddz
