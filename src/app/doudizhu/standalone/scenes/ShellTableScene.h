#pragma once

#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

/// The contest table of the game, as a scene of the shell: leaving the table leads to the shell's
/// hall.
class ShellTableScene : public BaseScene {
public:
  explicit ShellTableScene(TableProperties room) : _room(std::move(room)) {}

protected:
  void OnCreate() override;
  void onEnter() override;
  void onExit() override;

private:
  TableProperties _room;
};

}  // namespace vorla::ddz
