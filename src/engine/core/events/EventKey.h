#pragma once

#include <string_view>

namespace vorla {

/// The name of an event together with the type of what it carries.
template <class Payload = void>
struct EventKey {
  std::string_view name;
};

inline constexpr EventKey<> APP_ENTER_FOREGROUND_EVENT{"APP_ENTER_FOREGROUND_EVENT"};
inline constexpr EventKey<> APP_ENTER_BACKGROUND_EVENT{"APP_ENTER_BACKGROUND_EVENT"};

}  // namespace vorla
