#include "app/share/effects/RoundPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla {
namespace {

constexpr int SIDES = 16;

/// A fan round the centre: a polygon whose sides touch the inscribed circle, each corner inside
/// the picture.
constexpr std::size_t POINTS = SIDES + 2;

std::array<Vec2, POINTS> Outline() {
  const double turn = 2 * std::numbers::pi / SIDES;
  const double reach = 0.5 / std::cos(turn / 2);
  std::array<Vec2, POINTS> points{ANCHOR_CENTER};
  for (int corner = 0; corner <= SIDES; ++corner) {
    const double angle = turn * (corner % SIDES + 0.5);
    const auto along = [&](double cosine) {
      return static_cast<float>(std::clamp(0.5 + reach * cosine, 0.0, 1.0));
    };
    points[static_cast<std::size_t>(corner) + 1] = {along(std::cos(angle)), along(std::sin(angle))};
  }
  return points;
}

}  // namespace

RoundPicture::RoundPicture(std::string_view picture, Size size)
    : _frame(G_Pictures->frame(picture)) {
  setSize(size);
}

void RoundPicture::Fill(Node& holder, std::string_view picture) {
  holder.addChild(create<RoundPicture>(picture, holder.size()));
}

void RoundPicture::draw(Canvas& canvas, const Paint& paint) {
  static const std::array<Vec2, POINTS> OUTLINE = Outline();
  canvas.drawFan(_frame, OUTLINE, size(), paint);
}

}  // namespace vorla
