#include "main/Games.h"

#include "app/dezhou/DezhouGame.h"
#include "app/doudizhu/scenes/DoudizhuGame.h"
#include "app/minigames/MiniGames.h"
#include "app/niuniu/NiuniuGame.h"

namespace vorla {

std::vector<GameRegistration> BuiltInGames() {
  // One game a line, which the formatter would pack together from five on.
  // clang-format off
  return {
      ddz::DoudizhuGame(),
      dz::DezhouGame(),
      MiniGames(),
      nn::NiuniuGame(),
  };
  // clang-format on
}

}  // namespace vorla
