#pragma once

#include "app/dezhou/lobby/table/models/Seats.h"

namespace vorla::dz {

/// How the turn light moves to a seat: it only ever turns clockwise.
struct LightTurn {
  float from = 0;    ///< the rotation it starts at, below 360
  float by = 0;      ///< degrees to turn, 0 to 359
  float angle = 0;   ///< where it ends, exactly
  float scaleY = 1;  ///< the seat's stretch; the width stays
};

/// The turn from the light's present rotation to a seat. A light caught between seats does not
/// turn but jumps to the seat when the turn would have ended.
LightTurn TurnLightTo(float rotation, ClientSeat seat);

}  // namespace vorla::dz
