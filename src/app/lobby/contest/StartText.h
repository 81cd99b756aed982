#pragma once

#include <string>

#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// When the contest starts: its date and time, or how many entrants it waits for.
std::string StartText(const ContestRoom& room);

}  // namespace vorla
