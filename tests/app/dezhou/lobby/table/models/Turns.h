#pragma once

#include <cstdint>

#include "app/dezhou/common/records/TableRecordsDZ.h"

/// The legal actions of a turn, as the server sends them.
namespace vorla::dz {

inline ActionButtonDZ Shown(Chips num) {
  return {.is_visible = true, .num = num};
}

inline ActionButtonDZ Hidden(Chips num) {
  return {.is_visible = false, .num = num};
}

/// A turn that offers the call, or the check where there is nothing to call, a raise of `step`
/// and all of `stack`.
inline TurnButtonsDZ Turn(std::int64_t call, std::int64_t step, std::int64_t stack) {
  return {.call = call > 0 ? Shown(call) : Hidden(0),
          .raise = Shown(step),
          .allin = Shown(stack),
          .check = call > 0 ? Hidden(0) : Shown(0),
          .fold = Shown(-1)};
}

}  // namespace vorla::dz
