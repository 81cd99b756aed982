#pragma once

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/messages/NoticeQueue.h"

namespace vorla::nn {

/// Claims every Niuniu code of the hall connection, raises each reply and push as the Niuniu event
/// of its name, and queues the Niuniu notices for the ticker. It lives from the first visit to the
/// table to the end of the run.
class NNData : public IVorlaData {
public:
  static constexpr std::string_view PATH = "src.app.niuniu.userdata.NNData";

  NNData();

  NoticeQueue& GetNotices() { return _notices; }

private:
  NoticeQueue _notices{NoticeQueue::Early::Ignore};
};

/// The router, made on the first call.
NNData& GetNNData();

}  // namespace vorla::nn
