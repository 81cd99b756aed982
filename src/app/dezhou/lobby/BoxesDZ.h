#pragma once

#include <functional>

#include "app/lobby/mainmgr/box/BoxKey.h"

// The Hold'em boxes, each typed by its class path, by which other screens also find it showing.
namespace vorla::dz::BoxesDZ {

/// The way out of Hold'em, asked first; runs the callback on confirmation.
inline constexpr BoxKey<std::function<void()>> ExitRetainDZ{"src.app.dezhou.lobby.ExitRetainDZ"};
inline constexpr BoxKey<> HallHelpDZ{"src.app.dezhou.lobby.HallHelpDZ"};

// The table's and the tutorial's, which the hall opens or closes.
inline constexpr BoxKey<> NewbieGuideTipDZ{"src.app.dezhou.lobby.NewbieGuideTipDZ"};
inline constexpr BoxKey<> NewbieGuideDZ{"src.app.dezhou.lobby.NewbieGuideDZ"};
inline constexpr BoxType CountdownTimerDZ{"src.app.dezhou.lobby.CountdownTimerDZ"};

}  // namespace vorla::dz::BoxesDZ
