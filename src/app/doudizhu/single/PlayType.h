#pragma once

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"

namespace vorla::ddz {

/// The type of a play by the offline server's own rules. They are simpler than the ones that the
/// table checks the player's cards with, and some legal plays are unknown to them.
CardType getCardsType(const Cards& cards);

}  // namespace vorla::ddz
