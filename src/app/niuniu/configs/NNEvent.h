#pragma once

#include "app/lobby/common/VorlaEvent.h"
#include "app/niuniu/configs/NNCommand.h"
#include "engine/core/events/EventKey.h"

/// The events of the Niuniu table, each named as the command whose reply or push it carries.
namespace vorla::nn::NNEvent {

/// The events to hear are the messages too.
using namespace NNMessage;

/// The hall's own, which the table hears too.
inline constexpr auto GOLD_CHANGE = VorlaEvent::GOLD_CHANGE;
inline constexpr auto NiuNiu_ReLogin = VorlaEvent::RE_LOGIN;

/// Raised once by the settlement board when it closes.
inline constexpr EventKey<> accountClosedListener{"accountClosedListener"};

}  // namespace vorla::nn::NNEvent
