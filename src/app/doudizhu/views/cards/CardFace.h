#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

inline constexpr Size CARD_SIZE{130, 176};

/// The front of one card, anchored at its centre. Its colour and opacity reach all its parts.
class CardFace : public Node {
public:
  CardFace(CardCode card, float scale);

  CardCode card() const { return _card; }

  /// Shows that the card is the landlord's. Later calls do nothing.
  void addCornerMark();
  bool hasCornerMark() const { return static_cast<bool>(_cornerMark); }

protected:
  void OnCreate() override;

private:
  CardCode _card;
  Handle<Node> _cornerMark;
};

}  // namespace vorla::ddz
