#pragma once

namespace vorla {

/// The prize centre, the bag, and the boxes that they open.
void RegisterPrizes();

}  // namespace vorla
