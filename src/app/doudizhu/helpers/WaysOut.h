#pragma once

#include <functional>

namespace vorla::ddz {

/// A game that runs without the hall leaves the table this way; without one, the hall's lobby is
/// where the table leads.
void setWayOut(std::function<void()> wayOut);
bool hasWayOut();

/// Leaves the Doudizhu module, which closes its table, its popups and its connection.
void returnToLobby();

/// Also tells the hall that the player waits for no further red-envelope round.
void leaveRedEnvelopeRoom();

}  // namespace vorla::ddz
