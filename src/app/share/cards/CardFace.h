#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The pictures of every card game: the 52 faces' parts, the two jokers, the back, the blank and
/// the selection ring.
inline constexpr const char* CARD_SHEET = "ui-cards.plist";
inline constexpr const char* CARD_BACK = "#dz_card_back_1.png";
inline constexpr const char* CARD_BLANK = "#dz_card_face.png";

inline constexpr Size CARD_SIZE{130, 176};

using ddz::CardCode;

/// The front of one card, anchored at its centre, from the card sheet. Its colour and opacity
/// reach all its parts.
class CardFace : public Node {
public:
  CardFace(CardCode card, float scale);

  CardCode card() const { return _card; }

  /// Shows that the card is the landlord's, in Doudizhu. Later calls do nothing.
  void addCornerMark();
  bool hasCornerMark() const { return static_cast<bool>(_cornerMark); }

protected:
  void OnCreate() override;

private:
  CardCode _card;
  Handle<Node> _cornerMark;
};

}  // namespace vorla
