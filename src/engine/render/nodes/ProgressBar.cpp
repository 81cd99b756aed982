#include "engine/render/nodes/ProgressBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla {
namespace {

constexpr float FULL = 100;

/// The corners of a square, in turns clockwise from the top.
constexpr std::array CORNER_TURNS{0.125F, 0.375F, 0.625F, 0.875F};

/// Where a ray from the middle of the unit square leaves it.
Vec2 edgePoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 ray{std::sin(angle), std::cos(angle)};
  return ANCHOR_CENTER + ray * (0.5F / std::max(std::abs(ray.x), std::abs(ray.y)));
}

std::vector<Vec2> sector(float turns) {
  std::vector<Vec2> points{ANCHOR_CENTER, edgePoint(0)};
  for (const float corner : CORNER_TURNS) {
    if (corner < turns) points.push_back(edgePoint(corner));
  }
  points.push_back(edgePoint(turns));
  return points;
}

std::vector<Vec2> strip(float fraction) {
  return {{0, 0}, {fraction, 0}, {fraction, 1}, {0, 1}};
}

}  // namespace

ProgressBar::ProgressBar(std::string_view picture, Shape shape)
    : _frame(G_Pictures->frame(picture)), _shape(shape) {
  setAnchor(ANCHOR_CENTER);
  setSize(_frame.size());
}

void ProgressBar::setPercent(float percent) {
  change(_percent, std::isnan(percent) ? 0 : std::clamp(percent, 0.0F, FULL));
}

void ProgressBar::draw(Canvas& canvas, const Paint& paint) {
  if (_percent == 0) return;
  const float fraction = _percent / FULL;
  const std::vector<Vec2> shown = _shape == Shape::Radial ? sector(fraction) : strip(fraction);
  canvas.drawFan(_frame, shown, size(), paint);
}

}  // namespace vorla
