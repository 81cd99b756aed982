#pragma once

#include "app/doudizhu/controllers/table/PokerLayerController.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The table layer. For as long as it is there, the scene has the table's popups and keypad.
class PokerScene : public Node {
public:
  enum class Kind { Coins, Contest };

  PokerScene(TableProperties room, Kind kind) : _room(std::move(room)), _kind(kind) {}

  Handle<PokerLayerController> layer() const { return _layer; }

private:
  void OnCreate() override;
  void onExit() override;

  TableProperties _room;
  Kind _kind;
  Handle<PokerLayerController> _layer;
};

}  // namespace vorla::ddz
