#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/doudizhu/utils/CardType.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// What passes over the table and leaves nothing behind: the animations of strong plays, the tips
/// under the hand, and talk. It is a child of the table's layout, and what it has put on the scene
/// goes when the table does.
class TableEffects : public Node {
public:
  /// Nothing for the kinds of play that have no animation.
  void playCardsAnimation(CardType type);
  void playBombAnimation();
  void playRocketAnimation();
  void playPlaneAnimation();

  void playChooseCardHintAnimation();
  void playWrongCardAnimation();

  /// Only on a television.
  void playCantSendAnimation();

  /// The factor by which the table's multiple has just grown; only 2 to 5 have a picture.
  void playTimesAnimation(int factor);

  /// A bubble at a seat's portrait, which goes by itself. It grows towards the table's middle.
  Handle<Node> showTalk(const Node& portrait, std::string_view words);

  /// Puts an animation above the table and its popups, for as long as the table is there.
  Handle<Node> addToScene(Owned<Node> animation, Vec2 position);

protected:
  void onExit() override;

private:
  void playBombAnimationShake();
  void playRocketAnimationShake();
  void shake(std::span<const Vec2> offsets, Seconds stepTime);
  void showTip(std::string_view picture);
  Vec2 placeOf(std::string_view placeholder) const;

  std::vector<Handle<Node>> _onScene;
};

}  // namespace vorla::ddz
