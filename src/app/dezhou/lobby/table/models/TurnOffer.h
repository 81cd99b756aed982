#pragma once

#include <cstdint>
#include <optional>

namespace vorla::dz {

/// One action that a turn may offer.
struct OfferedAction {
  bool present = false;  ///< the record names it at all
  bool visible = false;  ///< the player may take it
  std::int64_t num = 0;  ///< its amount; read even when it is not offered
};

/// The actions of the user's turn, as the controls read them.
struct TurnOffer {
  OfferedAction call;                     ///< num: the amount to call
  OfferedAction raise;                    ///< num: the raise step
  OfferedAction allin;                    ///< num: the whole stack
  OfferedAction check;                    ///< num: what a check sends
  OfferedAction fold;                     ///< num: what a fold sends
  std::optional<std::int64_t> curMaxBet;  ///< the cap of a pot-limit table
};

}  // namespace vorla::dz
