#pragma once

#include "app/dezhou/common/IdDZ.h"
#include "app/lobby/mainmgr/Marquee.h"
#include "engine/scene/Handle.h"

namespace vorla::dz {

class PlayLayerLobbyDZ;

/// The Hold'em ticker across the top of the rooms and of the table. It asks the game server for
/// its notices and shows them one at a time; a tap on a notice follows it to its table: from the
/// rooms always, from a table only to another one, and after asking when leaving costs chips.
class MarqueeDZ : public Marquee {
public:
  static constexpr Size SIZE{1350, 86};
  static constexpr Vec2 PLACE{960, 1025};

  /// On the rooms, where every notice can be followed.
  MarqueeDZ();

  /// On a table, which it asks whether the player may leave at once.
  explicit MarqueeDZ(PlayLayerLobbyDZ& table);

  /// Whether a touch that begins at `location` is the ticker's.
  bool Contains(Vec2 location) const { return worldBox().contains(location); }

  /// A touch that began on the strip: follows the notice that is moving, if any.
  void ChangeTable() const;

  /// Asks the server for the table the notice names; with none, the server chooses.
  static void OnHuanZhuoClick(const IdDZ& tableId);

protected:
  void OnCreate() override;

private:
  bool _isJump;
  Handle<PlayLayerLobbyDZ> _delegate;
};

}  // namespace vorla::dz
