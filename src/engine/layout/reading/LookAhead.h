#pragma once

#include "engine/layout/source/Element.h"

namespace vorla {

/// Looks up, for an expanded layout, what building it will first ask for: the files of the
/// pictures that it names and the widths of the letters that its labels show. Both are remembered
/// where they are looked up, and cost building nothing then.
void lookUpAhead(const Element& layout);

}  // namespace vorla
