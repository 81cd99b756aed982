#pragma once

namespace vorla {

/// Registers the contests' boxes, from the sign-up to the result.
void RegisterContests();

}  // namespace vorla
