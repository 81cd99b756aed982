#pragma once

namespace vorla {

/// The hall's answer to OK, Back or a tap.
void PlayClickSound();

/// The hall's answer to an arrow key.
void PlayMoveSound();

}  // namespace vorla
