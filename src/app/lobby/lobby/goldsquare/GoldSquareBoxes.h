#pragma once

namespace vorla {

void RegisterGoldSquareBoxes();

}  // namespace vorla
