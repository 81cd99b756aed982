/*
 * Works out the clockwise turn that takes the light from its present rotation to a seat's fixed
 * angle and stretch.
 */
#include "app/dezhou/lobby/table/models/TurnLight.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorla::dz {
namespace {

constexpr std::array<float, SEAT_COUNT> ANGLES{0, 74, 126, 232, 286};
constexpr std::array<float, SEAT_COUNT> STRETCHES{1, 1.4F, 1.3F, 1.3F, 1.4F};

}  // namespace

LightTurn TurnLightTo(float rotation, ClientSeat seat) {
  LightTurn turn;
  turn.from = rotation >= 360 ? rotation - 360 : rotation;
  if (!seat) {
    turn.angle = turn.from;
    return turn;
  }
  turn.angle = ANGLES[seat.Index()];
  turn.scaleY = STRETCHES[seat.Index()];
  if (std::find(ANGLES.begin(), ANGLES.end(), turn.from) != ANGLES.end()) {
    // From 286 to 74 the difference is -212, which wraps to 148 clockwise.
    turn.by = std::fmod(std::fmod(turn.angle - turn.from, 360.0F) + 360.0F, 360.0F);
  }
  return turn;
}

}  // namespace vorla::dz
