#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lobby/common/WireId.h"

namespace vorla {

/// What a new player's first gift has credited.
struct ReceivedGift {
  std::optional<std::int64_t> ticket;
  std::optional<std::int64_t> gold;
  WireId room_id;  ///< the contest room to start in; 0 for none

  static ReceivedGift From(const Json& json);
};

/// The gift of one of a player's first days.
struct NoviceGift {
  std::string reward;
  int day = 0;
  int remain_day = 0;
  WireId roomId;  ///< the contest room that the first day signs up for

  static NoviceGift From(const Json& json);
};

struct LuckyGift {
  std::optional<std::string> goodsId;

  static LuckyGift From(const Json& json);
};

struct FirstGiftOffer {
  std::string picture_url;
  std::optional<std::string> goodsid;

  static FirstGiftOffer From(const Json& json);
};

}  // namespace vorla
