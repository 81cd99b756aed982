#pragma once

#include <string_view>

/// The states with which the servers refuse a request.
namespace vorla::VorlaConfigError {

inline constexpr int GOLD_NOT_ENOUGH = -24;

/// Stands in for the state of a reply that has none.
inline constexpr int NO_STATE = -999;

/// What the player is told.
std::string_view TextOf(int state);

}  // namespace vorla::VorlaConfigError
