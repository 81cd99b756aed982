#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The landlord's three cards and the multiple that they bring, centred on its position.
class PublicCardViewController : public Node {
public:
  PublicCardViewController(Cards cards, int times) : _cards(std::move(cards)), _times(times) {}

  const Cards& cards() const { return _cards; }
  void close() { removeFromParent(); }

protected:
  void OnCreate() override;

private:
  Cards _cards;
  int _times;
};

}  // namespace vorla::ddz
