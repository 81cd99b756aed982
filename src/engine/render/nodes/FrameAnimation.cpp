/*
 * Turns a list of picture names into one sequence of actions, in which an immediate picture change
 * and a delay alternate. The last picture is followed by a delay too, so the sequence ends only
 * after it has been held for `frameTime`.
 */
#include "engine/render/nodes/FrameAnimation.h"

#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::act {
namespace {

class ShowPicture : public Action {
public:
  explicit ShowPicture(std::string picture) : _picture(std::move(picture)) {}

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override {
    auto* sprite = dynamic_cast<Sprite*>(&target.node);
    expect(sprite, "a frame animation needs a sprite");
    sprite->setPicture(_picture);
    // Hands back all of `time`, as changing the picture uses none of it.
    return time;
  }

private:
  std::string _picture;
};

}  // namespace

ActionPtr animate(const std::vector<std::string>& pictures, Seconds frameTime) {
  std::vector<ActionPtr> steps;
  for (const std::string& picture : pictures) {
    steps.push_back(std::make_unique<ShowPicture>(picture));
    steps.push_back(delay(frameTime));
  }
  return sequence(std::move(steps));
}

std::vector<std::string> numberedPictures(const std::string& prefix, int count) {
  std::vector<std::string> pictures;
  for (int number = 1; number <= count; ++number) {
    pictures.push_back(prefix + std::to_string(number) + ".png");
  }
  return pictures;
}

}  // namespace vorla::act
