#pragma once

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

class WireId;

/// The places in the lobby's game list, as the server orders it.
enum class ListedGame { Doudizhu, Holdem };

bool IsListed(const VorlaMyListView& gameList, ListedGame game);

/// Does what the player's click on the game's cell would; nothing if it is not listed.
void OpenListedGame(const VorlaMyListView& gameList, ListedGame game);

void SignUpForRoom(const WireId& room);

}  // namespace vorla
