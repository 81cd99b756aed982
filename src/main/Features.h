#pragma once

namespace vorla {

/// Tells the core which classes stand behind the hall's module and box keys; the games register
/// theirs through `VorlaGames`.
void RegisterFeatures();

}  // namespace vorla
