#pragma once

namespace vorla {

void RegisterGiftBoxes();

}  // namespace vorla
