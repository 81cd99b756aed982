/*
 * Feeds the notices that arrive under one message code into a queue of its own, which callers read
 * through `GetNotices`.
 */
#pragma once

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/messages/NoticeQueue.h"

namespace vorla {

/// The notices of one game's ticker.
class GameMarqueeData : public IVorlaData {
public:
  explicit GameMarqueeData(VorlaCommand code) {
    OnReply(code, [this](const Json& result) {
      Require(result);
      _notices.Add(result.list(MarqueeNotice::From));
    });
  }

  NoticeQueue& GetNotices() { return _notices; }

private:
  NoticeQueue _notices{NoticeQueue::Early::Ignore};
};

}  // namespace vorla
