#pragma once

#include <string>

#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/dezhou/lobby/table/core/TurnControlsDZ.h"
#include "app/dezhou/lobby/table/views/SeatEventsDZ.h"
#include "engine/scene/Node.h"

namespace vorla::dz {

/// How one table differs from another: the live table draws into its layout and times its steps
/// on its layer, the tutorial draws on its box, sounds a chip after every bet, sets its piles
/// further in and has no pot text.
struct TableSetupDZ {
  Handle<Node> delays;   ///< carries every delayed step; they end with it
  Handle<Node> drawOn;   ///< the parent of what the table draws
  float pileInset = 18;  ///< a pile stands this far in from its spot's left edge
  bool chipSoundAfterEveryBet = false;
  bool usesPotText = true;
  TurnControlsDZ* turns = nullptr;
};

/// What every part of a table shares: its layout, its setup and the snapshot it was built with.
struct TableStageDZ {
  Handle<Node> _csb;
  TableSetupDZ setup;
  TableSnapshotDZ _data;
  TableTag tag = nullptr;

  Node& Layout() const { return *_csb; }
  Node& DrawOn() const { return *setup.drawOn; }
  TurnControlsDZ& Turns() const { return *setup.turns; }

  /// A step after a delay, on the node that carries them.
  void After(Seconds delay, std::function<void()> step) const {
    setup.delays->after(delay, std::move(step));
  }

  /// A point of the layout in the space of the node that draws.
  Vec2 ToDrawn(const Node& node, Vec2 local) const { return DrawOn().toLocal(node.toWorld(local)); }
  Vec2 CentreOf(const Node& node) const { return ToDrawn(node, node.size().center()); }

  /// The user's id in the Hold'em login.
  IdDZ MyId() const;
};

}  // namespace vorla::dz
