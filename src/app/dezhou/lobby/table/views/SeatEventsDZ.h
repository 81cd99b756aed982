#pragma once

#include <optional>

#include "app/dezhou/common/IdDZ.h"
#include "app/dezhou/common/records/FieldsDZ.h"
#include "engine/core/events/EventKey.h"

namespace vorla::dz {

/// Which table a seat event is meant for: a seat view hears only its own table's, so a tutorial
/// table never paints on a live one and the other way round.
using TableTag = const void*;

struct ShowSelfDZ {
  TableTag table = nullptr;
  IdDZ id;
};

struct ReloadCardDZ {
  TableTag table = nullptr;
  IdDZ id;
  int cardIndex = 0;
  std::optional<CardCode> cardVal;
};

struct SetChipNumDZ {
  TableTag table = nullptr;
  IdDZ id;
  Chips bet = 0;
};

namespace SeatEvent {
inline constexpr EventKey<ShowSelfDZ> SHOWSELF{"SHOWSELF"};
inline constexpr EventKey<ReloadCardDZ> RELOADCARDSPRITE{"RELOADCARDSPRITE"};
inline constexpr EventKey<SetChipNumDZ> SETCHIPNUM{"SETCHIPNUM"};
}  // namespace SeatEvent

}  // namespace vorla::dz

namespace vorla::dz::TableEvent {

/// The menu or a confirmation says: leave the table.
inline constexpr EventKey<> LIKAIPAIZHUO{"LIKAIPAIZHUO"};

/// The showdown begins: an open action pad closes.
inline constexpr EventKey<> CLOSECOUNTDOWNTIMER{"CLOSECOUNTDOWNTIMER"};

}  // namespace vorla::dz::TableEvent
