#pragma once

namespace vorla {

void RegisterDialogs();

}  // namespace vorla
