#pragma once

namespace vorla {

/// A new player who turns away from playing is offered the lucky wheel.
void AskForNewPlayersWheel();

}  // namespace vorla
