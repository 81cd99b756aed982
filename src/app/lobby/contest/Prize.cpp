/*
 * Parses the reward string with the item data, and moves the result out only after expect() has
 * checked that there is one.
 */
#include "app/lobby/contest/Prize.h"

#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/items/VorlaItemData.h"
#include "engine/core/Fault.h"

namespace vorla {

ParsedReward PrizeOf(std::string_view rewardString) {
  auto prize = G_VorlaAllData->GetItemData().ParseReward(rewardString);
  expect(prize.has_value(), "a contest's reward is malformed");
  return std::move(*prize);
}

}  // namespace vorla
