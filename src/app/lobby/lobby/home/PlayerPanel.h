#pragma once

#include "engine/scene/Node.h"

namespace vorla {

class Label;
class Sprite;

/// Keeps the player's name, level, head and purse in the lobby's layout up to date.
class PlayerPanel : public Node {
public:
  explicit PlayerPanel(const Node& layout);

protected:
  void OnCreate() override;

private:
  void ReloadUserInfo();
  void ShowPurse();
  void ShowLevel(int level);

  Handle<Label> _nickText;
  Handle<Label> _levelText;
  Handle<Label> _goldText;
  Handle<Label> _ticketText;
  Handle<Sprite> _headSprite;
};

}  // namespace vorla
