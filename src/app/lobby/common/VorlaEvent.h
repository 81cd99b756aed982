#pragma once

#include "engine/core/EventKey.h"

namespace vorla::VorlaEvent {

// The connections

inline constexpr EventKey<> CONNECT_SUCCESS{"vl connect success"};
inline constexpr EventKey<> CONNECT_CLOSE{"vl connect close"};
inline constexpr EventKey<> GAME_CONNECT_SUCCESS{"vl game connect success"};
inline constexpr EventKey<> GAME_CONNECT_FAILED{"vl game connect failed"};
inline constexpr EventKey<> GAME_CONNECT_CLOSE{"vl game connect close"};
inline constexpr EventKey<> SEND_MSG{"vl send message"};
inline constexpr EventKey<> RECEIVE_MSG{"vl receive message"};
inline constexpr EventKey<int> MSG_ERROR{"vl server msg error"};  ///< the reply's state
inline constexpr EventKey<> GOLD_NOT_ENOUGH{"vl gold not enough"};

// The keypad

inline constexpr EventKey<> VORLAKEYPADRELEASED{"VORLAKEYPADRELEASED"};

}  // namespace vorla::VorlaEvent
