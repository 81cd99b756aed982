/*
 * Reads a ticker notice, whose schedule and line of text share one flat JSON object.
 */
#include "app/lobby/userdata/records/messages/MarqueeNotice.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

MarqueeLine MarqueeLine::From(const Json& json) {
  const Json& table = json["table_id"];
  // `noticeType` has no fallback, since 0 is itself a rank, the first. A null table gives no id at
  // all, so the line has no table to go to.
  return {.content = json["new_content"].textOr(),
          .noticeType = json["notice_type"].smallInteger(),
          .tableId = table.isNull() ? std::nullopt : std::optional(WireId(table))};
}

MarqueeNotice MarqueeNotice::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .count = json["count"].smallIntegerOr(0),
          .start_time = TimeOf(json["start_time"]),
          .end_time = TimeOf(json["end_time"]),
          .frequency = json["frequency"].number().value_or(0),
          .line = MarqueeLine::From(json)};
}

}  // namespace vorla
