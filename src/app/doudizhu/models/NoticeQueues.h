#pragma once

#include <deque>
#include <optional>

#include "app/doudizhu/services/TableMessages.h"
#include "engine/core/Global.h"

namespace vorla::ddz {

/// The notices that no table has shown yet. They wait from one visit to the next.
class NoticeQueues {
public:
  /// Of each kind. A further notice pushes the oldest out.
  static constexpr std::size_t CAPACITY = 50;

  void add(const TableNotice& notice);

  /// The oldest system notice, else the oldest of a user.
  std::optional<TableNotice> take();

private:
  std::deque<TableNotice> _systemMsg;
  std::deque<TableNotice> _userMsg;
};

inline Global<NoticeQueues> G_NoticeQueues{"G_NoticeQueues"};

}  // namespace vorla::ddz
