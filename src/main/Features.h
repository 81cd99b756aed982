#pragma once

namespace vorla {

/// Tells the core which classes stand behind its module and box keys.
void RegisterFeatures();

}  // namespace vorla
