#pragma once

#include <string_view>

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/events/EventKey.h"

namespace vorla {

/// One message, declared once: the code that its request goes out with and that its reply or push
/// comes back with, and the key of the event that announces what came, with the type of what that
/// carries. It serves as either, so that no code is ever heard as another one's event. The hall's
/// connection numbers its messages as `VorlaCommand`s; a connection of a game's own may have its
/// own type of code.
template <class Payload = void, class Code = VorlaCommand>
struct Message : EventKey<Payload> {
  constexpr Message(Code wireCode, std::string_view eventName)
      : EventKey<Payload>{eventName, static_cast<std::uint32_t>(wireCode)} {}

  constexpr operator Code() const { return static_cast<Code>(this->code); }
};

}  // namespace vorla
