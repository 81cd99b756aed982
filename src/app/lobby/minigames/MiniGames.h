#pragma once

namespace vorla {

/// The two small games that are played in boxes over the lobby.
void RegisterMiniGames();

}  // namespace vorla
