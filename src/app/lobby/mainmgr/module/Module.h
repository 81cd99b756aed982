#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorla {

/// `MAIN` and `DDZJJ` only ever name where the player comes from. `GAME` names where a player
/// comes back from out of any game: the number of the Doudizhu table, which is what the hall hears.
enum class MODULE { MAIN = 1, LOGIN, LOBBY, DDZ, DDZJJ, GAME = DDZ };

/// What every module manager is made with. A game that the lobby builds itself has neither.
struct ModuleStart {
  std::vector<std::string> plists;
  std::optional<MODULE> from;
};

enum class LoginButtons { Shown, Hidden };

}  // namespace vorla
