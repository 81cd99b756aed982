#pragma once

#include <vector>

#include "app/doudizhu/utils/HandType.h"

namespace vorla::ddz::CardPredicate {

/// Plays from the hand that beat `last`, in the order in which the hint key offers them: those
/// that break no group first, a bomb last. Empty only when nothing in the hand beats it.
std::vector<WQCards> get_cards_larger(const HandType& last, WQCards hand);

/// The play to suggest for a lead: the whole hand if it goes out at once, else its lowest group.
WQCards get_cards_anyone(WQCards hand);

}  // namespace vorla::ddz::CardPredicate
