/*
 * Open type Time gives the date; any other gives the head count, so 30 reads "满30人即开".
 */
#include "app/lobby/contest/StartText.h"

#include <fmt/format.h>

#include "app/lobby/common/Formats.h"

namespace vorla {

std::string StartText(const ContestRoom& room) {
  if (room.open_type == OpenType::Time) return DateTimeText(room.start_time);
  return fmt::format("满{}人即开", room.open_min_number);
}

}  // namespace vorla
