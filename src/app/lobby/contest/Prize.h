#pragma once

#include <string_view>

#include "app/lobby/userdata/records/rewards/Reward.h"

namespace vorla {

/// A malformed reward is a fault, which ends the building of the box that would show it.
ParsedReward PrizeOf(std::string_view rewardString);

}  // namespace vorla
