#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla {
class Sprite;
}

namespace vorla::ddz {

/// What decides a player's picture.
struct Portrait {
  std::string picture;   ///< the number of a built-in head, or a web address
  std::string picture2;  ///< the number of the head that stands in for it
  bool masking = false;  ///< shows the stand-in whatever the picture
};

/// A seat's round portrait, centred on its position.
class PlayerView : public Node {
public:
  PlayerView(Portrait portrait, bool isMe);

  void updateUI(const Portrait& portrait);

protected:
  void OnCreate() override;

private:
  Portrait _firstPortrait;
  Handle<Sprite> _head;
};

}  // namespace vorla::ddz
