/*
 * Holds notices in two bounded queues, so that a flood of user notices cannot push out a system
 * one; users' notices wait until no system notice is left.
 */
#include "app/doudizhu/models/NoticeQueues.h"

namespace vorla::ddz {

void NoticeQueues::add(const TableNotice& notice) {
  auto& queue = notice.isSystem ? _systemMsg : _userMsg;
  if (queue.size() == CAPACITY) queue.pop_front();
  queue.push_back(notice);
}

std::optional<TableNotice> NoticeQueues::take() {
  auto& queue = _systemMsg.empty() ? _userMsg : _systemMsg;
  if (queue.empty()) return std::nullopt;
  TableNotice notice = std::move(queue.front());
  queue.pop_front();
  return notice;
}

}  // namespace vorla::ddz
