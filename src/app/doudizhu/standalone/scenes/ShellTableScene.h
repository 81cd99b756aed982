#pragma once

#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

class PokerLayerController;
enum class PokerMenuEvent;

/// The contest table of the game, as a scene of the shell: the menu key slides the shell's menu in
/// over the table, and leaving the table leads to the shell's hall.
class ShellTableScene : public BaseScene {
public:
  explicit ShellTableScene(TableProperties room) : _room(std::move(room)) {}

protected:
  void OnCreate() override;
  void onEnter() override;
  void onExit() override;

private:
  void addMenu(Node& stage, PokerLayerController& table);
  static void handleMenu(PokerMenuEvent event, PokerLayerController& table);

  TableProperties _room;
};

}  // namespace vorla::ddz
