#pragma once

namespace vorla {

void RegisterShop();

}  // namespace vorla
