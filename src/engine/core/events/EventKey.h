#pragma once

#include <cstdint>
#include <string_view>

namespace vorla {

/// The name of an event together with the type of what it carries. An event that announces a
/// message from a server also knows the message's code, so that the two are declared as one.
template <class Payload = void>
struct EventKey {
  std::string_view name;
  std::uint32_t code = 0;  ///< none
};

inline constexpr EventKey<> APP_ENTER_FOREGROUND_EVENT{"APP_ENTER_FOREGROUND_EVENT"};
inline constexpr EventKey<> APP_ENTER_BACKGROUND_EVENT{"APP_ENTER_BACKGROUND_EVENT"};

}  // namespace vorla
