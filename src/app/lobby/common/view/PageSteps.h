#pragma once

#include "engine/widget/ScrollView.h"

namespace vorla {

/// The Up and Down keys take a page of text from one end to the other in this many steps.
inline constexpr float PAGE_STEPS = 10;

inline void StepUp(ScrollView& page) {
  page.jumpTo(page.offset() - page.maxOffset() / PAGE_STEPS);
}

inline void StepDown(ScrollView& page) {
  page.jumpTo(page.offset() + page.maxOffset() / PAGE_STEPS);
}

}  // namespace vorla
