#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Handle.h"

namespace vorla::nn {

/// One card on the table: a back and a face at one place, of which one shows.
class NiuNiuCard {
public:
  static constexpr float SCALE = 0.66F;

  NiuNiuCard(Node& parent, std::string code, Vec2 place, int depth);
  NiuNiuCard(const NiuNiuCard&) = delete;
  NiuNiuCard& operator=(const NiuNiuCard&) = delete;
  ~NiuNiuCard() { remove(); }

  void remove();
  bool removed() const { return !_back; }
  const std::string& code() const { return _code; }
  bool opened() const { return _opened; }
  bool actionOver() const { return _actionOver; }

  Vec2 getPosition() const;
  void setPosition(Vec2 place);
  void setRotation(float degrees);
  void setZOrder(int depth);
  void stopAllActions();

  /// Turns the face up at once, where the back lies.
  void showCardValue();

  /// Moves the showing side; at the end it lies at `place`, and maybe turns face up.
  void setAction(ActionPtr action, bool faceUpAtEnd, std::optional<Vec2> place = std::nullopt);

  /// The three-dimensional turn: the back goes edge-on, then the face comes flat.
  void flipCards();

private:
  Node& showing() const { return _opened ? *_face : static_cast<Node&>(*_back); }

  std::string _code;
  Handle<Sprite> _back;
  Handle<Node> _face;
  bool _opened = false;
  bool _actionOver = true;
};

}  // namespace vorla::nn
