#pragma once

#include <string_view>

#include "engine/storage/Storage.h"

namespace vorla {

/// Whether the player has ever done what the storage key stands for; hints show until then.
inline bool HasReached(std::string_view milestone) {
  return G_Storage->getInteger(milestone) != 0;
}

/// The storage's own thread writes it with the next frame: a frame of a hand that waited for the
/// disk to confirm it stood still for as long as a busy disk took.
inline void MarkReached(std::string_view milestone) {
  if (HasReached(milestone)) return;
  G_Storage->setInteger(milestone, 1);
}

}  // namespace vorla
