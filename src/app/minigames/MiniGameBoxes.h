#pragma once

#include <cstdint>

#include "app/lobby/mainmgr/box/BoxKey.h"

namespace vorla {

class VorlaMsgBox;
template <class T>
class Handle;

struct FishermanHookReply;

/// The boxes of the two small games, among the hall's, each with what its class is made from.
namespace BOX_TYPE {
inline constexpr BoxKey<> MB_FRUIT_MACHINE{35};
inline constexpr BoxKey<> MB_FRUIT_MACHINE_HELP{37};
inline constexpr BoxKey<> MB_FRUIT_MACHINE_MENU{38};
inline constexpr BoxKey<std::int64_t> MB_FRUIT_MACHINE_MERGE{39};  ///< the units to cash out
inline constexpr BoxKey<> MB_FRUIT_MACHINE_LIMIT{40};
inline constexpr BoxKey<> MB_FRUIT_MACHINE_MOBILE{41};
inline constexpr BoxKey<> MB_VORLA_FISHERMAN{43};
inline constexpr BoxKey<FishermanHookReply> MB_FISHERMAN_RESULTS{44};
inline constexpr BoxKey<> MB_FISHERMAN_MENU{45};
inline constexpr BoxKey<Handle<VorlaMsgBox>> MB_FISHERMAN_LOGOUT{46};  ///< the game to close
}  // namespace BOX_TYPE

}  // namespace vorla
