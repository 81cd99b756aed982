#pragma once

#include <initializer_list>
#include <string_view>

#include "app/lobby/network/NetworkDelegate.h"

namespace vorla::test {

/// Plays `input` as the hall connection's byte stream (see `playScript`), and offers each frame
/// that the hall's reader cuts from it to `parts` in turn, until one claims it.
void playHallScript(std::string_view input, std::initializer_list<NetworkDelegate*> parts);

}  // namespace vorla::test
