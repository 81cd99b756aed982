#include "main/Games.h"

#include "app/doudizhu/scenes/DoudizhuGame.h"

namespace vorla {

std::vector<GameRegistration> BuiltInGames() {
  return {
      ddz::DoudizhuGame(),
  };
}

}  // namespace vorla
