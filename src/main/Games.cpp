#include "main/Games.h"

#include "app/dezhou/DezhouGame.h"
#include "app/doudizhu/scenes/DoudizhuGame.h"
#include "app/minigames/MiniGames.h"
#include "app/niuniu/NiuniuGame.h"

namespace vorla {

std::vector<GameRegistration> BuiltInGames() {
  return {
      ddz::DoudizhuGame(),
      dz::DezhouGame(),
      MiniGames(),
      nn::NiuniuGame(),
  };
}

}  // namespace vorla
