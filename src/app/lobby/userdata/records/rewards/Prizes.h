#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lobby/common/WireId.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

enum class PrizeKind { Other, RedEnvelope, PhoneCredit, Goods };

/// A prize that tickets can buy.
struct TicketAward {
  WireId id;
  PrizeKind type = PrizeKind::Other;
  std::int64_t price = 0;
  std::string name;
  std::string desc;
  std::string icon;
  std::string activity_icon;

  static TicketAward From(const Json& json);
};

/// What became of an exchange. Never log its address.
struct AwardRecord {
  /// The first six are a red envelope's, the next two those of other prizes.
  enum class State { Waiting, Sending, Sent, Failed, Received, Refund, Commit, Success, Unknown };

  WireId id;
  PrizeKind type = PrizeKind::Other;
  State state = State::Unknown;
  std::string amount;  ///< in yuan
  std::int64_t price = 0;
  std::optional<std::string> order_id;
  std::string url;
  std::string item_cfg_id;
  std::optional<UnixTime> create_time;
  std::optional<UnixTime> deal_time;

  static AwardRecord From(const Json& json);
};

/// The answer to a red envelope's exchange, and to the use of a bag's item. Never log its code or
/// its address: whoever has them can collect the money.
struct ExchangeReply {
  std::string msg;  ///< a refused use
  bool usedRedEnvelope = false;

  /// Whether the envelope is collected in WeChat with `innerCode`.
  bool needsCode = false;
  std::string innerCode;
  std::string name;
  std::string message;
  std::string url;

  static ExchangeReply From(const Json& json);
};

struct BagItem {
  enum class Type { Horn = 3, RedEnvelope = 11, PhoneCard = 12 };

  WireId cfg_id;
  Type type{};
  std::string name;
  std::string desc;
  std::int64_t number = 0;
  std::string icon;

  /// Whether the item is free to use for `free_time` more seconds.
  bool is_use = false;
  std::int64_t free_time = 0;

  static BagItem From(const Json& json);
};

}  // namespace vorla
