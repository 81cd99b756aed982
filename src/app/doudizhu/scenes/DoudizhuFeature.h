#pragma once

namespace vorla::ddz {

/// The module and its two hall boxes.
void RegisterDoudizhu();

}  // namespace vorla::ddz
