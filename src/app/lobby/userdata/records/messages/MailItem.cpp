/*
 * Reads one mail from JSON. `source_id` stays empty when missing, because a fallback of 0 would
 * name the game manager as the sender.
 */
#include "app/lobby/userdata/records/messages/MailItem.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

MailItem MailItem::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .title = json["title"].textOr(),
          .content = json["content"].textOr(),
          .source_id = json["source_id"].smallInteger(),
          .accepted = json["accepted"].flag(),
          .payload = json["payload"].textOr(),
          .time = TimeOf(json["time"])};
}

}  // namespace vorla
