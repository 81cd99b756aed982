#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla {
struct RedEnvelopePrize;
struct RedEnvelopeState;
}  // namespace vorla

namespace vorla::ddz {

/// The envelopes of a red-envelope contest, of which the hall tells: the player's own at its
/// button, its opening, and those that the other two open.
class RedEnvelopes {
public:
  explicit RedEnvelopes(Table& table);

private:
  void showState(const RedEnvelopeState& state);
  void showOpening(const RedEnvelopePrize& prize) const;
  void showOthersOpening(const WireId& player) const;
  Handle<Node> showBriefly(std::string_view layout, Vec2 position, Seconds duration) const;

  Table& _table;
  Handle<Node> _redEnvelopeCsb;
};

}  // namespace vorla::ddz
