/*
 * Describes both small games to the lobby in one GameRegistration: how the game list identifies
 * them, which boxes open them, where their resources lie and how their boxes are registered.
 */
#include "app/minigames/MiniGames.h"

#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fisherman/Fisherman.h"
#include "app/minigames/fruit/FruitMachine.h"
#include "app/minigames/fruit/FruitMachineBoxes.h"

namespace vorla {
namespace {

/// The game list names the fisherman by its class, and the fruit machine by its type.
constexpr auto FISHERMAN_CLASS = "3";
// Equal in value to FISHERMAN_CLASS but matched in another field, type instead of mainClass.
constexpr int FRUIT_MACHINE_TYPE = 3;

}  // namespace

GameRegistration MiniGames() {
  return {
      .name = "minigames",
      .lobbyBoxes = {{.mainClass = FISHERMAN_CLASS,
                      .tv = BOX_TYPE::MB_VORLA_FISHERMAN,
                      .card = "fisherman"},
                     {.type = FRUIT_MACHINE_TYPE,
                      .tv = BOX_TYPE::MB_FRUIT_MACHINE,
                      .phone = BOX_TYPE::MB_FRUIT_MACHINE_MOBILE,
                      .phoneUpright = true}},
      .resourceFolders = {"res/minigames"},
      .registerBoxes =
          [] {
            // This lambda is only stored here; nothing is registered until the holder of the
            // registration calls it.
            RegisterFruitMachine();
            RegisterFruitMachineBoxes();
            RegisterFisherman();
          },
  };
}

}  // namespace vorla
