#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The cards that a seat has just played, with a passing badge for the showy kinds of play.
/// Its origin is the centre of the first card.
class CurrentCardView : public Node {
public:
  /// Which card of the first row goes to a place: the left-hand seat's cards begin there, and
  /// the right-hand seat's end there.
  enum class Align { End, Middle, Begin };

  /// With `landlordMark`, the last card carries the landlord's corner mark.
  CurrentCardView(Cards cards, CardType cardType, bool landlordMark);

  const Cards& cards() const { return _cards; }
  void centerTo(Vec2 place, Align align);
  void close() { removeFromParent(); }

protected:
  void OnCreate() override;

private:
  float firstRowSpan() const;
  void addBadge(std::string_view picture);

  Cards _cards;
  CardType _cardType;
  bool _landlordMark;
};

}  // namespace vorla::ddz
