#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class TableLabels;

/// The room that the server has put the player in: its stakes, its captions and the look of its
/// mode, and the cover while a hand that is under way is retold.
class RoomLogin {
public:
  RoomLogin(Table& table, TableLabels& labels);

private:
  void handleLoginRoomResult(const TableRoomInfo& room);
  static void handleCoinsNoMatchRoom(const TableRoomInfo& room);

  void applyMode(RoomMode mode);
  void showRedEnvelopeRoom();
  void showRedEnvelopeRules();
  void showRoomState(std::string_view text);
  void continueGameWaiting();
  void setVisible(std::initializer_list<std::string_view> nodes, bool visible) const;

  Table& _table;
  TableLabels& _labels;
  float _titleY;
  Handle<Node> _roomStateBadge;
};

}  // namespace vorla::ddz
