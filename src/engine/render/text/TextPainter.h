#pragma once

#include "engine/render/picture/Bitmap.h"
#include "engine/render/text/TextLayout.h"

namespace vorla {

/// The pixels all round a painted text that leave room for outlines and slanted letters.
int textMargin(const TextLayout& layout, const TextStyle& style, float scale);

/// Rasterises a text at `scale` pixels to the design unit.
Bitmap paintText(const TextLayout& layout, const TextStyle& style, float scale);

}  // namespace vorla
