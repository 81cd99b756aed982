#pragma once

namespace vorla {

void RegisterWheel();

}  // namespace vorla
