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
constexpr int RAYS = 12;

/// A ray's half width at the rim, over the radius.
constexpr double RAY_SLOPE = 34.0 / 256;

/// What the outline of the rays keeps clear of their sides, in radii: more than a pixel of
/// filtering and of the smoothing of edges, as they are baked.
constexpr double RAY_MARGIN = 4.0 / 256;

/// How far from the centre the outline turns between two rays, in radii: far enough that it keeps
/// the margin from both.
constexpr double RAYS_PART = 0.14;

/// The point at `angle` and `reach` from the centre, in radii, kept within the picture.
Vec2 PointAt(double angle, double reach) {
  const auto along = [&](double cosine) {
    return static_cast<float>(std::clamp(0.5 + reach * cosine / 2, 0.0, 1.0));
  };
  return {along(std::cos(angle)), along(std::sin(angle))};
}

Outline DiscOutline() {
  const double turn = 2 * std::numbers::pi / SIDES;
  std::vector<Vec2> fan{ANCHOR_CENTER};
  for (int corner = 0; corner <= SIDES; ++corner) {
    fan.push_back(PointAt(turn * (corner % SIDES + 0.5), 1 / std::cos(turn / 2)));
  }
  return {fan};
}

/// A star round the centre: between each two rays a turning point near it, and at each ray's end
/// three corners on the rim. The turning points make a polygon, a fan round the centre; each ray
/// is a fan round the end of its side that comes last, so that only one of the edges that it
/// shares runs the length of the ray. The rays have faded out at the rim: what the short sides
/// between its corners leave out lies within a texel of it and is less than a level, while a
/// turning burst whose corners reached beyond the rim would be drawn anew over a larger square.
Mesh RaysMesh() {
  const double turn = 2 * std::numbers::pi / RAYS;
  const double side = std::atan(RAY_SLOPE) + std::asin(RAY_MARGIN);
  constexpr double RIM = 1;
  const auto turning = [&](int ray) { return PointAt(turn * (ray % RAYS) - turn / 2, RAYS_PART); };
  Mesh mesh;
  for (int ray = 0; ray < RAYS; ++ray) {
    mesh.insert(mesh.end(), {ANCHOR_CENTER, turning(ray), turning(ray + 1)});
  }
  for (int ray = 0; ray < RAYS; ++ray) {
    const double angle = turn * ray;
    const Vec2 before = PointAt(angle - side, RIM);
    const Vec2 end = PointAt(angle, RIM);
    const Vec2 after = PointAt(angle + side, RIM);
    mesh.insert(mesh.end(), {after, turning(ray + 1), turning(ray), after, turning(ray), before,
                             after, before, end});
  }
  return mesh;
}

/// A point given from the centre, in radii, as a fraction of the picture.
Vec2 FromCentre(double across, double up) {
  return {static_cast<float>((1 + across) / 2), static_cast<float>((1 + up) / 2)};
}

}  // namespace

RoundPicture::RoundPicture(std::string_view picture, Size size, const Outline& outline, Blend blend)
    : _frame(G_Pictures->frame(picture)), _outline(outline), _blend(blend) {
  setSize(size);
}

RoundPicture::RoundPicture(std::string_view picture, Size size, const Mesh& mesh, Blend blend)
    : _frame(G_Pictures->frame(picture)), _mesh(mesh), _blend(blend) {
  setSize(size);
}

void RoundPicture::Fill(Node& holder, std::string_view picture, const Outline& outline,
                        Blend blend) {
  holder.setCascades(true);
  holder.addChild(create<RoundPicture>(picture, holder.size(), outline, blend));
}

void RoundPicture::Fill(Node& holder, std::string_view picture, const Mesh& mesh, Blend blend) {
  holder.setCascades(true);
  holder.addChild(create<RoundPicture>(picture, holder.size(), mesh, blend));
}

/// Eight corners on the picture's sides, where the tangents to the outer circle at the diagonals
/// cut them, each joined to the point of the inner circle on the same ray from the centre: eight
/// four-sided parts, each a fan.
Outline RoundPicture::Ring(double inner, double outer) {
  const double cut = std::min(1.0, outer * std::numbers::sqrt2 - 1);
  const std::array<std::pair<double, double>, 8> corners{
      {{1, -cut}, {1, cut}, {cut, 1}, {-cut, 1}, {-1, cut}, {-1, -cut}, {-cut, -1}, {cut, -1}}};
  const auto within = [inner](std::pair<double, double> corner) {
    const double reach = inner / std::hypot(corner.first, corner.second);
    return FromCentre(corner.first * reach, corner.second * reach);
  };
  Outline parts;
  for (std::size_t at = 0; at < corners.size(); ++at) {
    const auto next = corners[(at + 1) % corners.size()];
    parts.push_back({within(corners[at]), FromCentre(corners[at].first, corners[at].second),
                     FromCentre(next.first, next.second), within(next)});
  }
  return parts;
}

const Outline& RoundPicture::Disc() {
  static const Outline OUTLINE = DiscOutline();
  return OUTLINE;
}

const Mesh& RoundPicture::Rays() {
  static const Mesh MESH = RaysMesh();
  return MESH;
}

void RoundPicture::draw(Canvas& canvas, const Paint& paint) {
  if (!_mesh.empty()) canvas.drawTriangles(_frame, _mesh, size(), paint, _blend);
  for (const std::vector<Vec2>& fan : _outline) {
    canvas.drawFan(_frame, fan, size(), paint, _blend);
  }
}

}  // namespace vorla
