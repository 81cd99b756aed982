#pragma once

namespace vorla::ddz {

/// Leaves the Doudizhu module, which closes its table, its popups and its connection.
void returnToLobby();

/// Also tells the hall that the player waits for no further red-envelope round.
void leaveRedEnvelopeRoom();

}  // namespace vorla::ddz
