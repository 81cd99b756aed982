#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lobby/userdata/records/rewards/ItemConfigEntry.h"

namespace vorla {

/// One entry of a reward string such as "GOLD,100|ITEM,20003,1". Values stay as they are written.
struct RewardEntry {
  enum class Kind { Gold, Exp, Item, Ticket, Malformed };

  Kind kind = Kind::Malformed;
  std::string amount;
  std::string itemId;
};

/// Entries of fewer than two fields are left out.
std::vector<RewardEntry> SplitReward(std::string_view rewardString);

struct RewardItem {
  std::string itemId;
  std::string itemCount;
  std::optional<ItemConfigEntry> itemConfig;
};

struct ParsedReward {
  std::string text;  ///< each piece starts with a blank
  std::vector<RewardItem> items;
};

}  // namespace vorla
