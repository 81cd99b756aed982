#pragma once

#include "Stage.h"

/// The online games' tables, against their stand-ins.
namespace vorla::bench {

/// From the lobby to a seat at the stand-in's Hold'em table.
void sitAtHoldem(Stage& stage);

/// Deals the stand-in's hand with all five seats taken, a push a second, and calls at the
/// player's turn, until the showdown has played.
void playHoldemHand(Stage& stage);

/// From the lobby to the stand-in's Niuniu table, as a round begins.
void sitAtNiuniu(Stage& stage);

/// One round, in which the crowd's bets and the player's cover the desk with as many chips as it
/// takes, until the next round begins. The most chips that showed at once.
std::size_t playNiuniuRound(Stage& stage);

}  // namespace vorla::bench
