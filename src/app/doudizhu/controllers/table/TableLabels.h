#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// The figures at the table's edge: the player's score, the base stake and the multiple.
class TableLabels {
public:
  explicit TableLabels(Table& table);

  void refreshUIMini() const;
  void setText(std::string_view label, std::string_view text) const;

private:
  void handleTableTimesChange(const RateChange& change);
  void updateRoomTimesMini() const;
  void showMyScore() const;

  Table& _table;
};

}  // namespace vorla::ddz
