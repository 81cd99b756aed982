#pragma once

namespace vorla {

/// The menu, help, limit and cash-out boxes that both forms of the fruit machine open.
void RegisterFruitMachineBoxes();

}  // namespace vorla
