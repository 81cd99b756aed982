#pragma once

#include <optional>
#include <string_view>

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/records/rewards/Reward.h"

namespace vorla {

class VorlaUserData;

/// Shop, bag and prizes. It lets its messages pass on, since the games use some of its codes too.
class VorlaItemData : public IVorlaData {
public:
  explicit VorlaItemData(const VorlaUserData& user);

  /// Nothing for a malformed reward.
  std::optional<ParsedReward> ParseReward(std::string_view rewardString) const;

private:
  void AddItem(const RewardEntry& entry, ParsedReward& reward) const;

  const VorlaUserData& _user;
};

}  // namespace vorla
