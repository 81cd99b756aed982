#pragma once

namespace vorla {

void RegisterIntroduction();

}  // namespace vorla
