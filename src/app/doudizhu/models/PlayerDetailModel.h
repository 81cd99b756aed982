#pragma once

#include "app/doudizhu/models/PlayerProfile.h"
#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// The signed-in player. Every visit to the table assigns it anew.
struct PlayerDetailModel : PlayerProfile {
  PlayerDetailModel() { nickname = "新手"; }

  /// The short number.
  std::string coolnum;
  int mailUnread = 0;

  /// As the server sent it; nothing draws it.
  Json propDress;
};

inline Global<PlayerDetailModel> G_PlayerDetailModel{"G_PlayerDetailModel"};

}  // namespace vorla::ddz
