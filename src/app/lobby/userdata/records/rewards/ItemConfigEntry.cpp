/*
 * Copies one catalogue item out of JSON; an unusable type becomes 0, which is no physical prize.
 */
#include "app/lobby/userdata/records/rewards/ItemConfigEntry.h"

namespace vorla {

ItemConfigEntry ItemConfigEntry::From(const Json& json) {
  return {.name = json["name"].textOr(),
          .icon = json["icon"].textOr(),
          .desc = json["desc"].textOr(),
          .type = json["type"].smallIntegerOr(0)};
}

}  // namespace vorla
