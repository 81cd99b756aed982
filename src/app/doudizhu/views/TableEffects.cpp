/*
 * Puts up short-lived nodes, each with an action that removes it when its time is over. Animations
 * of strong plays go on the running scene through addToScene, which remembers them so that onExit
 * can clear those still running. Tips, factors and talk are added to the parent, the table's
 * layout, and go with it. The shakes move that layout itself, so these methods need this node to
 * be attached to it.
 */
#include "app/doudizhu/views/TableEffects.h"

#include <array>

#include <fmt/core.h>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr Seconds BOMB_LANDS = 0.38;
constexpr Seconds BOMB_TIME = 1.7;
constexpr Seconds BOMB_SHAKE_STEP = 0.08;
// Places relative to rest, not moves. The last must be zero, because shake ends the table there.
// Nine steps of 0.08 seconds take 0.72, so a shake that starts at 0.38 is over before the bomb
// goes at 1.7.
constexpr auto BOMB_SHAKE = std::to_array<Vec2>(
    {{-5, -5}, {5, 5}, {-5, 5}, {5, -5}, {-3, -3}, {3, 3}, {-3, 3}, {3, -3}, {0, 0}});

constexpr Seconds ROCKET_TIME = 2;
constexpr float ROCKET_EASE_RATE = 3;
constexpr Seconds ROCKET_SHAKE_STEP = 0.1;
// Sideways only. The swing grows from 3 to 5 and dies down again; its 23 steps take 2.3 seconds, a
// little longer than the rocket's flight.
constexpr auto ROCKET_SHAKE =
    std::to_array<Vec2>({{-3}, {3}, {-3}, {3}, {-4}, {4}, {-4}, {4}, {-5}, {5}, {-5}, {5},
                         {-4}, {4}, {-4}, {4}, {-3}, {3}, {-3}, {3}, {-2}, {2}, {0}});

constexpr Seconds PLANE_TIME = 2;
constexpr Seconds PLANE_SMOKE_TIME = 3;

constexpr Seconds TIP_TIME = 1.5;
constexpr float TIP_BELOW_HAND = 55;
constexpr float TIP_MARGINS = 240;

constexpr int LEAST_FACTOR = 2;
constexpr int GREATEST_FACTOR = 5;
constexpr Seconds TIMES_TIME = 1.02;
constexpr Vec2 TIMES_ABOVE_PLAY{0, 260};
constexpr int TIMES_Z_ORDER = 50;

constexpr Seconds TALK_TIME = 4;

ActionPtr removeAfter(Seconds delay) {
  return act::sequence(act::delay(delay), act::removeSelf());
}

}  // namespace

void TableEffects::playCardsAnimation(CardType type) {
  switch (type) {
    case CardType::DoubleKing: return playRocketAnimation();
    case CardType::Bomb: return playBombAnimation();
    case CardType::StraightThree:
    case CardType::StraightThreePlusSingle:
    case CardType::StraightThreePlusPair: return playPlaneAnimation();
    default: return;
  }
}

void TableEffects::playBombAnimation() {
  addToScene(CreateCSBNodeWithAnimation("csb_ddz_bomb.csb"), DESIGN_RESOLUTION.center())
      ->runAction(removeAfter(BOMB_TIME));
  // The shake waits for the moment the bomb strikes, while the animation is already running.
  after(BOMB_LANDS, [this] { playBombAnimationShake(); });
}

void TableEffects::playRocketAnimation() {
  const Rect screen = G_Director->visibleRect();
  const Vec2 start{screen.center().x, screen.bottom()};
  // The flight ends half a screen width above the top edge, to carry the picture out of sight
  // before it is removed.
  const Vec2 end{start.x, screen.top() + screen.size.width / 2};
  addToScene(CreateCSBNodeWithAnimation("csb_ddz_rocket.csb", Playback::Loop), start)
      ->runAction(act::sequence(act::moveTo(ROCKET_TIME, end, Ease::in(ROCKET_EASE_RATE)),
                                act::removeSelf()));
  playRocketAnimationShake();
}

void TableEffects::playPlaneAnimation() {
  const Rect screen = G_Director->visibleRect();
  // The plane starts a full screen width right of the centre and ends as far to the left: on a
  // screen from 0 to 1000 it flies from 1500 to -500.
  const Vec2 reach{screen.size.width, 0};
  addToScene(CreateCSBNodeWithAnimation("csb_ddz_plane.csb", Playback::Loop),
             screen.center() + reach)
      ->runAction(act::sequence(act::moveTo(PLANE_TIME, screen.center() - reach),
                                removeAfter(PLANE_SMOKE_TIME)));
}

void TableEffects::playBombAnimationShake() {
  shake(BOMB_SHAKE, BOMB_SHAKE_STEP);
}

void TableEffects::playRocketAnimationShake() {
  shake(ROCKET_SHAKE, ROCKET_SHAKE_STEP);
}

/// In relative moves, which add up: however shakes overlap, the table ends where it rested.
void TableEffects::shake(std::span<const Vec2> offsets, Seconds stepTime) {
  std::vector<ActionPtr> steps;
  Vec2 reached;
  for (const Vec2 offset : offsets) {
    // Each move is the difference from the place before: the offsets (-5, -5) and (5, 5) become
    // the moves (-5, -5) and (10, 10). The moves therefore add up to the last offset.
    steps.push_back(act::moveBy(stepTime, offset - std::exchange(reached, offset)));
  }
  parent()->runAction(act::sequence(std::move(steps)));
}

void TableEffects::playChooseCardHintAnimation() {
  showTip("#choosecard.png");
}

void TableEffects::playWrongCardAnimation() {
  showTip("#wrongcard.png");
}

void TableEffects::playCantSendAnimation() {
  if (G_Settings->IsTv()) showTip("#cant.png");
}

void TableEffects::showTip(std::string_view picture) {
  const auto tip =
      parent()->addChild(loadLayout("table/tip"), AppConfig::PokerCardExistsNumZOrder + 1);
  const auto words = tip->find<Sprite>("words");
  const auto background = tip->find("background");
  words->setPicture(picture);
  // The background follows the width of the words, so the picture must be set first: words 300
  // wide get a background of 540.
  background->setSize({words->size().width + TIP_MARGINS, background->size().height});
  // Centred on the place of the player's own play, but at a height taken from the hand.
  tip->setPosition(
      {placeOf("bottomSendCardPlaceholder").x, placeOf("bottomcard_left").y - TIP_BELOW_HAND});
  tip->runAction(removeAfter(TIP_TIME));
}

void TableEffects::playTimesAnimation(int factor) {
  // This also keeps a factor of 1, which changes nothing, from being shown.
  if (factor < LEAST_FACTOR || factor > GREATEST_FACTOR) return;
  const auto times = parent()->addChild(loadLayout("table/times"), TIMES_Z_ORDER);
  times->find<Sprite>("factor")->setPicture(fmt::format("#p_number_bei_{}.png", factor));
  times->setPosition(placeOf("bottomSendCardPlaceholder") + TIMES_ABOVE_PLAY);
  times->runAction(removeAfter(TIMES_TIME));
}

Handle<Node> TableEffects::showTalk(const Node& portrait, std::string_view words) {
  const auto talk = parent()->addChild(loadLayout("table/talk"), AppConfig::VirtualKeypadZOrder);
  const auto text = talk->find<Label>("text");
  text->setText(words);
  talk->setPosition(portrait.position());
  // The bubble is drawn for a seat on the left. On the right it is mirrored to open towards the
  // middle, and the text is flipped a second time so that it still reads normally. A portrait
  // exactly at the centre is not mirrored.
  if (portrait.position().x > DESIGN_RESOLUTION.center().x) {
    talk->setScale({-1, 1});
    text->setFlippedX(true);
  }
  talk->runAction(removeAfter(TALK_TIME));
  return talk;
}

Handle<Node> TableEffects::addToScene(Owned<Node> animation, Vec2 position) {
  animation->setPosition(position);
  // Animations that have removed themselves leave empty handles; dropping them here keeps the list
  // from growing with every play.
  std::erase_if(_onScene, [](const Handle<Node>& node) { return !node; });
  return _onScene.emplace_back(
      G_Director->runningScene()->addChild(std::move(animation), AppConfig::PokerAnimationZOrder));
}

void TableEffects::onExit() {
  // The list is emptied before anything is removed, so the loop runs over a copy of its own and a
  // second exit finds nothing.
  for (const Handle<Node>& animation : std::exchange(_onScene, {})) {
    removeIfPresent(animation);
  }
}

Vec2 TableEffects::placeOf(std::string_view placeholder) const {
  return parent()->find(placeholder)->position();
}

}  // namespace vorla::ddz
