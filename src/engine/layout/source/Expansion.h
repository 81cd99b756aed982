#pragma once

#include "engine/layout/source/SourceFiles.h"

namespace vorla {

/// The layout with its styles, definitions, includes, repeats and conditions worked in, so
/// that only plain elements with literal attributes are left.
Element expandLayout(SourceFiles& files, const SourceFile& file);

}  // namespace vorla
