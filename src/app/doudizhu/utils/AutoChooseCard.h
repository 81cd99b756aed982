#pragma once

#include "app/doudizhu/utils/CardType.h"
#include "app/doudizhu/utils/IntCard.h"

/// Guesses the combination that the player is building from the first cards lifted. An answer is
/// the whole combination, the lifted cards included, and empty when there is no good guess.
namespace vorla::ddz::AutoChooseCard {

struct Lift {
  /// Every unplayed card of the hand, lifted or not.
  Cards myCards;
  Cards topCards;
  /// The play to beat, and its type as the server reported it.
  Cards currentCards;
  CardType currentCardType = CardType::Single;
};

/// When the player leads.
IntCards getCardsFromTopCards(const Lift& lift);

/// When a rival's play stands.
IntCards getCardsFromCurrentCards(const Lift& lift);

}  // namespace vorla::ddz::AutoChooseCard
