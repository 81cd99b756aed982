#pragma once

namespace vorla {

void RegisterFruitMachine();

}  // namespace vorla
