#pragma once

#include "support/Hall.h"

/// Playing Doudizhu as a person would, with the remote control or a finger.
namespace vorla::test {

/// Whether a board asks the player to call, to grab or to play.
bool isAskedAtTable();

/// Answers the board that shows: calls or grabs, plays the first hint, or passes.
void answerBoard(Hall& hall);

/// Answers every board until the condition holds. A fault if it never does.
void playUntil(Hall& hall, const std::function<bool()>& condition);

}  // namespace vorla::test
