#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace vorla::VorlaDefine {

inline constexpr Seconds HEART_BEAT_TIME = 10;

/// How long a request may wait for its reply before the hall connection is dropped.
inline constexpr Seconds RECONNECT_TIME = 30;

/// Between a contest's result and the return to the lobby.
inline constexpr Seconds DELAY_TIME_FROM_DDZ = 3;

inline constexpr int MSG_BOX_PRIORITY = -100;
inline constexpr int SWALLOW_PRIORITY = -110;
inline constexpr int MSG_BOX_ZORDER = 1000;
inline constexpr int SWALLOW_ZORDER = 2000;

/// Read at each use, since the update server may name another hall.
std::string SERVER_IP();
int SERVER_PORT();

/// The prefix of the pictures of items, prizes and contest rooms.
std::string URL_PNG();

}  // namespace vorla::VorlaDefine
