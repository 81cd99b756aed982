#pragma once

#include <functional>
#include <memory>

#include "app/dezhou/lobby/table/core/TableShowdownDZ.h"

namespace vorla::dz {

enum class TableStateDZ { Waiting, Playing };

/// What a Hold'em table is, apart from the node that shows it: the live table and the tutorial
/// each own one and forward their operations to it, so that each is written once.
class TableCoreDZ {
public:
  TableCoreDZ(Handle<Node> layout, TableSetupDZ setup, TableSnapshotDZ data);
  TableCoreDZ(const TableCoreDZ&) = delete;
  TableCoreDZ& operator=(const TableCoreDZ&) = delete;

  TableStageDZ& Stage() { return _stage; }
  const TableSnapshotDZ& Data() const { return _stage._data; }
  void SetData(TableSnapshotDZ data) { _stage._data = std::move(data); }

  void ReloadPlayerView(std::optional<ServerSeat> sitting = std::nullopt);

  /// A new hand.
  void PlayStart();
  void ClearTable();

  /// A running hand, drawn from the snapshot.
  void OnPlaying();

  void PlayerJackpotChange(const PotRecordDZ& record);
  void PlayerSitDown(const SitDownRecordDZ& message);
  void PlayerStandUp(const StandUpRecordDZ& message);

  /// The clock and the dealer's lines, once a frame.
  void update();

  TableStateDZ _tableState = TableStateDZ::Waiting;
  Handle<Label> _currentTimeText;

  TableStageDZ _stage;
  TableSeatsDZ seats;
  TableChipsDZ chips;
  TableCardsDZ cards;
  TableBettingDZ betting;
  TableShowdownDZ showdown;

private:
  void Replace(const SeatingDZ& seating, std::optional<ServerSeat> sitting,
               std::optional<ServerSeat> leaving);
};

}  // namespace vorla::dz
