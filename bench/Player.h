#pragma once

#include <string_view>

#include "Stage.h"

/// What a player does in the hall; the games are those of the offline one.
namespace vorla::bench {

bool inLobby();
void enterLobby(Stage& stage);

/// Opens the box behind one of the lobby's buttons, looks at it and closes it.
void visit(Stage& stage, std::string_view button);

/// From the lobby to the first board, at which the whole hand shows.
void sitDown(Stage& stage);

/// Calls, and plays the first hint at every turn, until the lobby is back and the result closed.
void playToTheEnd(Stage& stage);

}  // namespace vorla::bench
