#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// An opponent's hand, face up in two rows.
class OpenHandView : public Node {
public:
  explicit OpenHandView(Cards cards) : _cards(std::move(cards)) {}

  const Cards& cards() const { return _cards; }
  void refreshCards(Cards cards);

  /// Puts the top-left corner of the first card there.
  void dockTo(Vec2 corner);
  void close() { removeFromParent(); }

protected:
  void OnCreate() override { layOut(); }

private:
  void layOut();

  Cards _cards;
};

}  // namespace vorla::ddz
