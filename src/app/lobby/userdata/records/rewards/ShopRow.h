#pragma once

#include <optional>
#include <string>

#include "app/lobby/common/WireId.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct ShopRow {
  WireId shop_ID;
  int shop_TYPE = 0;
  std::string item_NAME;
  std::string item_PRICE;  ///< "MONEY" and two amounts, of which the last is in yuan
  std::string shop_ITEM;
  std::string shop_ITEM_ICON;
  int sale_TAG = 0;
  std::string item_DESCRIPTION;

  static ShopRow From(const Json& json);

  bool IsListed() const { return shop_TYPE == 1; }
  bool IsHotSale() const { return sale_TAG == 3; }
};

/// A payment that the server has confirmed.
struct PayState {
  std::optional<std::string> msg;

  static PayState From(const Json& json);
};

}  // namespace vorla
