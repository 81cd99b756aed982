/*
 * Cuts a reward string at '|' into entries and each entry at ',' into fields, which EntryOf() maps
 * to a kind.
 */
#include "app/lobby/userdata/records/rewards/Reward.h"

#include "engine/core/Text.h"

namespace vorla {
namespace {

RewardEntry EntryOf(const std::vector<std::string>& fields) {
  using enum RewardEntry::Kind;
  // Reading fields[1] below relies on SplitReward() passing at least two fields.
  const std::string& kind = fields[0];
  if (kind == "GOLD") return {Gold, fields[1]};
  if (kind == "EXP") return {Exp, fields[1]};
  if (kind == "TICKET") return {Ticket, fields[1]};
  // "ITEM,20003,1" gives item 20003 with amount 1; "ITEM,20003" falls through to Malformed.
  if (kind == "ITEM" && fields.size() == 3) return {Item, fields[2], fields[1]};
  return {};
}

}  // namespace

std::vector<RewardEntry> SplitReward(std::string_view rewardString) {
  std::vector<RewardEntry> entries;
  for (const std::string& entry : split(rewardString, '|')) {
    const auto fields = split(entry, ',');
    if (fields.size() >= 2) entries.push_back(EntryOf(fields));
  }
  return entries;
}

}  // namespace vorla
