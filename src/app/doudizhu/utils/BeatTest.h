#pragma once

#include "app/doudizhu/utils/HandType.h"

namespace vorla::ddz::CardPredicate {

/// Whether a play of the type `current` may follow `last`; anything may when nothing stands.
bool checkCurrentDispatch(const std::optional<HandType>& last, const HandType& current);

/// Whether the lifted cards beat the last play, both in any order. Nothing beats an empty play.
bool compare_with_last_cards(const WQCards& last, const WQCards& lifted);

}  // namespace vorla::ddz::CardPredicate
