/*
 * Reads the gift replies. Amounts and goods ids without a fallback stay empty when missing, so a
 * credited 0 differs from none.
 */
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

ReceivedGift ReceivedGift::From(const Json& json) {
  return {.ticket = json["ticket"].integer(),
          .gold = json["gold"].integer(),
          .room_id = WireId(json["room_id"])};
}

NoviceGift NoviceGift::From(const Json& json) {
  return {.reward = json["reward"].textOr(),
          .day = json["day"].smallIntegerOr(0),
          .remain_day = json["remain_day"].smallIntegerOr(0),
          .roomId = WireId(json["roomId"])};
}

LuckyGift LuckyGift::From(const Json& json) {
  return {.goodsId = json["goodsId"].text()};
}

// The key here is `goodsid`, in small letters, unlike LuckyGift's `goodsId`; JSON keys are
// case-sensitive.
FirstGiftOffer FirstGiftOffer::From(const Json& json) {
  return {.picture_url = json["picture_url"].textOr(), .goodsid = json["goodsid"].text()};
}

}  // namespace vorla
