#pragma once

#include <cstdint>
#include <string>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/core/events/Signal.h"

namespace vorla::nn {

/// The player at the table: who it is, and the gold that the table shows as the player's.
struct NiuNiuMe {
  std::int64_t myCoin = 0;
  WireId myId;
  std::string nickName;
  std::string myHeadPicture;
  std::string myHeadPicture2;
  Signal<std::int64_t> goldChanged;  ///< the gold, to show

  /// The entry names the player; its gold is the player's if it comes with one.
  void enter(const NiuNiuEnterInfo& info);
  /// The gold as the server counts it now.
  void setMyBet(std::int64_t gold);

  /// Ids come as numbers or as texts; as numbers they compare by value.
  bool IsMe(const WireId& id) const;
};

}  // namespace vorla::nn
