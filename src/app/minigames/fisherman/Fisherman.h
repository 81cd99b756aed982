#pragma once

namespace vorla {

void RegisterFisherman();

}  // namespace vorla
