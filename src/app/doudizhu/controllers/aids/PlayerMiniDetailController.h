#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace vorla::ddz {

class TableModel;

/// A small panel of the player's numbers, centred on its position.
class PlayerMiniDetailController : public Node {
public:
  /// The table must outlive the panel.
  PlayerMiniDetailController(const TableModel& table, bool isContest)
      : _table(table), _isContest(isContest) {}

  void updateRoomTimes(std::int64_t times);
  void refreshUI();

protected:
  void OnCreate() override;

private:
  void show(std::string_view label, std::int64_t number);

  const TableModel& _table;
  bool _isContest;
};

}  // namespace vorla::ddz
