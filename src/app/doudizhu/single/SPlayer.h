#pragma once

#include "app/doudizhu/single/CardGroups.h"
#include "app/doudizhu/utils/CardType.h"

namespace vorla::ddz {

enum class LandorState { NotAsked, DeclinedToCall, Called, DeclinedToGrab, Grabbed };

/// One seat of the offline game, and the way a computer plays it. The computers are meant to be
/// easy: they see only their own cards and the play to beat.
class SPlayer {
public:
  void clear() { *this = {}; }

  void setCards(const Cards& cards);
  /// Lowest first.
  const Cards& getCards() const { return _cards; }

  /// Takes a play out of the hand, passing over cards that are not in it.
  void setCurrentCards(const Cards& play);

  LandorState getLandorState() const { return _callLandorState; }
  void setLandorState(LandorState state) { _callLandorState = state; }

  /// The answer to `last`, or a lead when that is empty. No cards are a pass.
  Cards sendCards(const Cards& last) const;

private:
  Cards lead() const;
  Cards follow(const Cards& last, CardType type) const;
  Cards cheapestBomb() const;
  Cards runAbove(const Groups& run) const;

  Cards _cards;
  CardGroups _groups;
  LandorState _callLandorState = LandorState::NotAsked;
};

}  // namespace vorla::ddz
