#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class NoticeBoxController;

/// What the table is told beside the game: notices, the seats' talk, prizes and mail.
class TableNotices {
public:
  explicit TableNotices(Table& table);

  /// A message with one button, over the undimmed table.
  static void showAlert(std::string_view text, bool topmost = true);

  /// A passing line about a prize; it says where to fetch one that has gone to the mailbox.
  void showPrize(const PropsGiftInfo& prize) const;

private:
  void listenForPrizes();
  void showNextNotice();
  void handleSayToTableInfo(const TableTalk& talk);
  static void handleSendCoinsFree(const FreeCoins& gift);
  static void handleSendContestReward(const ContestReward& reward);
  void handleGetItems(const PropsGiftInfo& item) const;

  Table& _table;
  Handle<NoticeBoxController> _noticeBox;
  Handle<Node> _myTalk;
};

}  // namespace vorla::ddz
