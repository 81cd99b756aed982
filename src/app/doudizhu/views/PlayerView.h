#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla {
class Sprite;
}

namespace vorla::ddz {

class CountdownTimer;
class CurrentCardView;
class OpenHandView;

/// What decides a player's picture.
struct Portrait {
  std::string picture;   ///< the number of a built-in head, or a web address
  std::string picture2;  ///< the number of the head that stands in for it
  bool masking = false;  ///< shows the stand-in whatever the picture
};

/// A seat's round portrait, centred on its position.
class PlayerView : public Node {
public:
  /// What else the table shows for this seat. They are children of the table, not of this view.
  struct Views {
    Handle<CountdownTimer> timer;
    Handle<CurrentCardView> sendedcard_view;
    Handle<OpenHandView> openhand_view;
    Handle<Node> not_sendcard_hint;
    Handle<Node> call_lord_hint;
    Handle<Node> notcall_lord_hint;
    Handle<Node> grab_lord_hint;
    Handle<Node> notgrab_lord_hint;
    Handle<Node> cancel_delegate_view;
  };

  PlayerView(Portrait portrait, bool isMe);

  void updateUI(const Portrait& portrait);

  Views views;

protected:
  void OnCreate() override;

private:
  Portrait _firstPortrait;
  Handle<Sprite> _head;
};

}  // namespace vorla::ddz
