#include "app/dezhou/lobby/table/views/TurnLightDZ.h"

#include <cmath>

#include "app/share/effects/RoundPicture.h"

namespace vorla::dz {
namespace {

constexpr std::string_view PICTURE = "dezhou/table/dz_light.png";

/// The beam, in the picture's pixels from its top left: the whole width at the bottom, and
/// between these at the top.
constexpr float WIDTH = 140;
constexpr float HEIGHT = 300;
constexpr float TOP_LEFT = 62;
constexpr float TOP_RIGHT = 78;

/// What the outline keeps clear of the beam's slanting sides: more than a pixel of filtering and
/// of the smoothing of edges.
constexpr float MARGIN = 3;

/// The beam's sides moved out by the margin, until they meet the sides of the picture.
Outline BeamOutline() {
  const float shift = MARGIN * std::hypot(TOP_LEFT, HEIGHT) / HEIGHT;
  const float meeting = HEIGHT * (1 - shift / TOP_LEFT);
  const auto at = [](float x, float y) { return Vec2{x / WIDTH, 1 - y / HEIGHT}; };
  return {{at(0, HEIGHT), at(0, meeting), at(TOP_LEFT - shift, 0), at(TOP_RIGHT + shift, 0),
           at(WIDTH, meeting), at(WIDTH, HEIGHT)}};
}

}  // namespace

void FillTurnLight(Node& holder) {
  static const Outline OUTLINE = BeamOutline();
  RoundPicture::Fill(holder, PICTURE, OUTLINE);
}

}  // namespace vorla::dz
