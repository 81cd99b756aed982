#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// What the one- and two-button boxes share: buttons that run an action and close the box.
class ChoiceBox : public VorlaMsgBox {
protected:
  struct Choice {
    std::string_view button;
    std::string_view caption;  ///< the sprite that `image`, if there is one, replaces
    std::string_view image;
    std::function<void()> action;
  };

  Handle<Widget> AddChoice(const Node& layout, const Choice& choice);
};

}  // namespace vorla
