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

/// Along a ray at `turns` clockwise from the top, the fractions of the picture at `inner` radii
/// from the middle and where the ray leaves the square cut at its corners by the lines with
/// `cut` as the sum of their coordinates, in radii.
std::pair<Vec2, Vec2> bandEdges(float turns, float inner, float cut) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 ray{std::sin(angle), std::cos(angle)};
  const float across = std::abs(ray.x);
  const float up = std::abs(ray.y);
  const float out = std::min({1 / std::max(across, up), cut / (across + up)});
  return {ANCHOR_CENTER + ray * (inner / 2), ANCHOR_CENTER + ray * (out / 2)};
}

/// The sector as parts of four corners between rays, each a fan: one ray where the sector starts
/// and ends, and one through each corner of the cut square between.
std::vector<std::vector<Vec2>> bandSector(float turns, float inner, float outer) {
  const float cut = std::min(2.0F, outer * std::numbers::sqrt2_v<float>);
  const float corner = std::atan2(cut - 1, 1.0F) / (2 * std::numbers::pi_v<float>);
  std::vector<float> rays{0};
  for (const float quarter : {0.0F, 0.25F, 0.5F, 0.75F}) {
    for (const float side : {quarter + corner, quarter + 0.25F - corner}) {
      if (side > 0 && side < turns) rays.push_back(side);
    }
  }
  rays.push_back(turns);
  std::vector<std::vector<Vec2>> parts;
  for (std::size_t at = 1; at < rays.size(); ++at) {
    const auto [fromInside, fromOutside] = bandEdges(rays[at - 1], inner, cut);
    const auto [toInside, toOutside] = bandEdges(rays[at], inner, cut);
    parts.push_back({fromInside, fromOutside, toOutside, toInside});
  }
  return parts;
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

void ProgressBar::setBand(float inner, float outer) {
  change(_band, std::optional(std::pair(inner, outer)));
}

void ProgressBar::draw(Canvas& canvas, const Paint& paint) {
  if (_percent == 0) return;
  const float fraction = _percent / FULL;
  if (_shape == Shape::Radial && _band) {
    for (const std::vector<Vec2>& part : bandSector(fraction, _band->first, _band->second)) {
      canvas.drawFan(_frame, part, size(), paint);
    }
    return;
  }
  const std::vector<Vec2> shown = _shape == Shape::Radial ? sector(fraction) : strip(fraction);
  canvas.drawFan(_frame, shown, size(), paint);
}

}  // namespace vorla
