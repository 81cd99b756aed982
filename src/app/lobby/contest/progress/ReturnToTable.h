#pragma once

namespace vorla {

/// Goes back to the current room's table, which closes every box. Without a room it is a fault, and
/// nothing changes.
void ReturnToTable();

}  // namespace vorla
