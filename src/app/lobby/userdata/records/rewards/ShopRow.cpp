/*
 * Reads shop rows and payment confirmations from JSON, with plain defaults for unusable fields of
 * a row.
 */
#include "app/lobby/userdata/records/rewards/ShopRow.h"

namespace vorla {

ShopRow ShopRow::From(const Json& json) {
  // A description that is not text is left empty instead of being converted.
  return {.shop_ID = WireId(json["shop_ID"]),
          .shop_TYPE = json["shop_TYPE"].smallIntegerOr(0),
          .item_NAME = json["item_NAME"].textOr(),
          .item_PRICE = json["item_PRICE"].textOr(),
          .shop_ITEM = json["shop_ITEM"].textOr(),
          .shop_ITEM_ICON = json["shop_ITEM_ICON"].textOr(),
          .sale_TAG = json["sale_TAG"].smallIntegerOr(0),
          .item_DESCRIPTION =
              json["item_DESCRIPTION"].isText() ? json["item_DESCRIPTION"].textOr() : ""};
}

PayState PayState::From(const Json& json) {
  // The message stays optional, so an absent one differs from an empty one.
  return {.msg = json["msg"].text()};
}

}  // namespace vorla
