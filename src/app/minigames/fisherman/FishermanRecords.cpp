/*
 * Reads the net offers and the cast results from JSON, and checks net numbers and list lengths so
 * that the boxes can index with them.
 */
#include "app/minigames/fisherman/FishermanRecords.h"

namespace vorla {
namespace {

/// The lists name the kinds in order; further entries have no row to show in.
std::vector<std::int64_t> Kinds(const Json& list) {
  std::vector<std::int64_t> values;
  for (const Json& item : list.items()) {
    if (values.size() == FISH_KINDS) break;
    // An entry that is no integer counts as 0 and keeps its place, since the position tells the
    // kind of fish.
    values.push_back(item.integerOr(0));
  }
  return values;
}

}  // namespace

std::optional<int> NetOf(const Json& value) {
  const auto net = value.integer();
  // Callers use the number minus 1 as an index into three buttons and frames, so 0 or 4 must not
  // get through.
  if (!net || *net < 1 || *net > NET_COUNT) return std::nullopt;
  return static_cast<int>(*net);
}

FishermanNetConfig FishermanNetConfig::From(const Json& item) {
  return {.id = NetOf(item["id"]),
          .number = item["number"].textOr(),
          .gold = item["gold"].integerOr(0),
          .isplay = item["isplay"].flag(),
          .limit = item["limit"].smallInteger()};
}

FishermanHookReply FishermanHookReply::From(const Json& result) {
  return {.hook_id = NetOf(result["hook_id"]),
          .isplay = result["isplay"].flag(),
          .limit = result["limit"].smallInteger(),
          .fish_configs = Kinds(result["fish_configs"]),
          .caught = Kinds(result["caught"]),
          .reward_ticket = result["reward_ticket"].integerOr(0)};
}

}  // namespace vorla
