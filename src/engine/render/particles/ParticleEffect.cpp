/*
 * Reads a particle effect from JSON through small converters that put a default in place of a
 * value they cannot use. A file that cannot be read or parsed ends up as an empty document, so the
 * one check for a texture key catches it as well.
 */
#include "engine/render/particles/ParticleEffect.h"

#include <fmt/core.h>

#include "engine/core/encoding/Json.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

float numberOf(const Json& value, float fallback = 0) {
  return static_cast<float>(value.number().value_or(fallback));
}

template <class Pair>
Pair pairOf(const Json& value) {
  // An element that is not a number becomes 0.
  return {numberOf(value.at(0)), numberOf(value.at(1))};
}

Color colorOf(const Json& value) {
  const std::string text = value.textOr();
  return text.starts_with('#') ? Color::parse(text.substr(1)).value_or(WHITE) : WHITE;
}

/// Beside the effect's file, or else anywhere on the search path.
Frame textureOf(std::string_view effect, const std::string& texture) {
  // For "fx/fire.json" this keeps "fx/". Without a slash, rfind gives npos, which wraps to 0 when
  // 1 is added, so the texture's name stands alone.
  const std::string beside = std::string(effect.substr(0, effect.rfind('/') + 1)) + texture;
  return G_Pictures->frame(G_Pictures->has(beside) ? beside : texture);
}

}  // namespace

ParticleEffect ParticleEffect::load(std::string_view name) {
  const Json json = Json::parse(G_Files->read(name).value_or("")).value_or(Json());
  if (!json.has("texture")) {
    reportFault(fmt::format("missing or damaged particle effect: {}", name));
    // The default rate of 0 is what keeps this effect from emitting.
    return {};
  }
  // A missing duration becomes -1, which means emission without end, whereas a missing rate
  // becomes 0 and emits nothing.
  return {.texture = textureOf(name, json["texture"].textOr()),
          .blend = json["additive"].flag() ? Blend::Additive : Blend::Normal,
          .rate = numberOf(json["rate"]),
          .duration = numberOf(json["duration"], -1),
          .life = pairOf<Range>(json["life"]),
          .speed = pairOf<Range>(json["speed"]),
          .angle = pairOf<Range>(json["angle"]),
          .spin = pairOf<Range>(json["spin"]),
          .spread = pairOf<Vec2>(json["spread"]),
          .gravity = pairOf<Vec2>(json["gravity"]),
          .startSize = numberOf(json["startSize"]),
          .endSize = numberOf(json["endSize"]),
          .startColor = colorOf(json["startColor"]),
          .endColor = colorOf(json["endColor"])};
}

}  // namespace vorla
