/*
 * Reads an activity's time window, picture, button and tag; whether it is open now is for the
 * caller to work out.
 */
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

ActivityEntry ActivityEntry::From(const Json& json) {
  return {.start_time = TimeOf(json["start_time"]),
          .end_time = TimeOf(json["end_time"]),
          .image = json["image"].textOr(),
          .button_title = json["button_title"].textOr(),
          .tag = json["tag"].textOr()};
}

}  // namespace vorla
