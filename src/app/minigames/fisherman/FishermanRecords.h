#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// The three nets: 1 the rope net, 2 the hook net, 3 the electric net.
inline constexpr int NET_COUNT = 3;

/// The kinds of fish that a catch lists.
inline constexpr int FISH_KINDS = 8;

/// A net number from the server, or nothing when it names none of the three.
std::optional<int> NetOf(const Json& value);

/// One net as the server offers it today.
struct FishermanNetConfig {
  std::optional<int> id;
  std::string number;  ///< what the net's tip says
  std::int64_t gold = 0;
  bool isplay = false;  ///< false once today's casts of the net are used up
  std::optional<int> limit;

  static FishermanNetConfig From(const Json& item);
};

/// What one cast caught.
struct FishermanHookReply {
  std::optional<int> hook_id;
  bool isplay = false;
  std::optional<int> limit;
  std::vector<std::int64_t> fish_configs;  ///< the tickets for a fish of each kind
  std::vector<std::int64_t> caught;        ///< the fish of each kind
  std::int64_t reward_ticket = 0;

  static FishermanHookReply From(const Json& result);
};

}  // namespace vorla
