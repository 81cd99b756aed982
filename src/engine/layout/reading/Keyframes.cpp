/*
 * Parses written keyframes into tracks, each with a setter that holds the parsed values and blends
 * them by key index. An animation with a loop period gets a timeline of its own on its node; the
 * tracks of the others gather until finish hands them, with the clips, to a timeline on the root.
 * Reading must therefore be over before finish, which moves both out.
 */
#include "engine/layout/reading/Keyframes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Text.h"
#include "engine/layout/reading/Properties.h"

namespace vorla {
namespace {

enum class AutoPlay { No, Once, Loop };

// Each suffix starts with a space, so it must stand apart from the value. That also keeps " out"
// from matching the end of " in-out".
constexpr std::pair<std::string_view, std::optional<Ease>> EASINGS[] = {
    {" linear", Ease{}},        {" in", Ease::in()},        {" out", Ease::out()},
    {" in-out", Ease::inOut()}, {" back", Ease::backOut()}, {" step", std::nullopt}};

float mix(float from, float to, float progress) {
  return std::lerp(from, to, progress);
}

int mix(int from, int to, float progress) {
  // Rounds to the nearest whole number: halfway from 0 to 255 is 127.5, which gives 128.
  return static_cast<int>(
      std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
  return from + (to - from) * progress;
}

Color mix(Color from, Color to, float progress) {
  // An ease may lead outside 0 to 1. Without the clamp a channel could leave 0 to 255 and wrap
  // around in the cast.
  const auto channel = [share = std::clamp(progress, 0.0F, 1.0F)](int first, int second) {
    return static_cast<std::uint8_t>(mix(first, second, share));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Flags and strings have nothing in between, so their tracks jump from key to key.
template <class T>
constexpr bool CAN_MIX = !std::is_same_v<T, bool> && !std::is_same_v<T, std::string>;

struct WrittenKey {
  Track::Key key;
  Value value;
};

/// "frame: value easing"
WrittenKey readKey(const Value& written) {
  const std::string_view text = written.text();
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) written.reject("keys such as \"0: 1, 30: 2 out\"");

  // Linear unless a suffix says otherwise. "30: 2 out" becomes frame 30, value 2 and the ease for
  // " out".
  Track::Key key{written.part(trim(text.substr(0, colon))).integer(), Ease{}};
  auto value = trim(text.substr(colon + 1));
  for (const auto& [suffix, ease] : EASINGS) {
    if (!value.ends_with(suffix)) continue;
    key.ease = ease;
    value = trim(value.substr(0, value.size() - suffix.size()));
    break;
  }
  return {key, written.part(value)};
}

/// Reads the tracks of one <animate>.
class AnimationReader {
public:
  AnimationReader(Attributes& attributes, Node& node)
      : _attributes(attributes), _node(node), _delay(attributes.get("delay", "0").integer()) {}

  // Moves the tracks out, so it can be called only on a reader that is being given up.
  std::vector<Track> readAll(Size room) && {
    // The home position is taken once, at reading, and offsets count from there rather than from
    // wherever the node is later.
    const auto position = [room, home = _node.position()](const Value& value) {
      return home + value.pair(room);
    };
    const auto scale = [](const Value& value) { return value.pair(); };
    const auto number = [](const Value& value) { return value.number(); };

    read<Vec2>("offset", position, &Node::setPosition);
    read<Vec2>("scale", scale, [](Node& node, Vec2 value) { node.setScale(value); });
    read<float>("rotation", number, &Node::setRotation);
    read<int>("opacity", &Value::integer, &Node::setOpacity);
    read<Color>("color", &Value::color, setColorOf);
    read<bool>("visible", &Value::flag, &Node::setVisible);
    // For a node without an image the attribute is not asked for, and so ends up rejected as
    // unknown.
    if (showsImage(_node)) read<std::string>("image", &Value::text, setImageOf);
    return std::move(_tracks);
  }

private:
  template <class T, class Parse, class Set>
  void read(std::string_view property, Parse parse, Set set) {
    const auto written = _attributes.get(property);
    if (!written) return;

    std::vector<Track::Key> keys;
    std::vector<T> values;
    for (const auto& piece : split(written->text(), ',')) {
      auto [key, text] = readKey(written->part(trim(piece)));
      const T value(std::invoke(parse, text));
      // With a delay of 10, keys written at 0 and 30 land on 10 and 40.
      key.frame += _delay;
      // Track searches the keys by frame and divides by the gap between neighbours, so equal
      // frames are refused too.
      if (!keys.empty() && key.frame <= keys.back().frame) written->reject("keys in rising order");
      // Between two equal values there is nothing to blend. As a jump, the stretch counts as
      // standing still, and nextChange can name the next key instead of the next frame.
      if (!CAN_MIX<T> || (!values.empty() && value == values.back())) key.ease.reset();
      keys.push_back(key);
      values.push_back(value);
    }
    // Only visibility can bring back a hidden node, so only this track keeps reporting changes
    // while its node is not showing.
    _tracks.emplace_back(_node, std::move(keys), setterOf(std::move(values), set),
                         property == "visible");
  }

  template <class T, class Set>
  static Track::Setter setterOf(std::vector<T> values, Set set) {
    return [values = std::move(values), set](Node& node, std::size_t from,
                                             [[maybe_unused]] std::size_t to,
                                             [[maybe_unused]] float progress) {
      if constexpr (CAN_MIX<T>) {
        std::invoke(set, node, mix(values[from], values[to], progress));
      } else {
        // Keys of such types have no ease, so from and to are the same index here.
        std::invoke(set, node, values[from]);
      }
    };
  }

  Attributes& _attributes;
  Node& _node;
  int _delay;
  std::vector<Track> _tracks;
};

}  // namespace

void Keyframes::readAnimation(const Element& animate, Node& node, Size room) {
  Attributes attributes(animate);
  auto tracks = AnimationReader(attributes, node).readAll(room);
  const auto period = attributes.get("loop");
  // Comes after the loop attribute has been asked for, or that would count as unknown.
  attributes.rejectUnknown();

  if (period) {
    // The period serves as the length: 120 repeats after 120 frames, wherever the last key lies.
    auto ambient = std::make_unique<Timeline>(std::move(tracks), period->integer());
    ambient->play(true);
    node.runAction(std::move(ambient));
  } else {
    std::ranges::move(tracks, std::back_inserter(_tracks));
  }
}

void Keyframes::readClip(const Element& clip) {
  Attributes attributes(clip);
  // A second clip of the same name replaces the first.
  _clips[std::string(attributes.required("name").text())] = {attributes.required("from").integer(),
                                                             attributes.required("to").integer()};
  attributes.rejectUnknown();
}

void Keyframes::finish(Node& root, Attributes& attributes) {
  const auto length = attributes.get("length");
  // Read before the early return, so that length and play are ticked off even when there is no
  // timeline.
  const auto play =
      attributes.get("play", "no")
          .choice<AutoPlay>(
              {{"no", AutoPlay::No}, {"once", AutoPlay::Once}, {"loop", AutoPlay::Loop}});
  // Clips alone do not make a timeline; it takes a track or a written length.
  if (_tracks.empty() && !length) return;

  // Without a written length the latest key decides: tracks that end at 30 and 45 give 45. This
  // has to be worked out before the tracks are moved away.
  const int frames =
      length ? length->integer() : std::ranges::max(_tracks, {}, &Track::lastFrame).lastFrame();
  auto timeline = std::make_unique<Timeline>(std::move(_tracks), frames, std::move(_clips));
  if (play != AutoPlay::No) timeline->play(play == AutoPlay::Loop);
  root.runAction(std::move(timeline), TIMELINE_TAG);
}

}  // namespace vorla
