#pragma once

namespace vorla {

/// Profile, settings, help, mail, horn and leaderboard.
void RegisterPlayerBoxes();

}  // namespace vorla
