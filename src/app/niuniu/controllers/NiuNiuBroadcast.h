#pragma once

#include "app/lobby/mainmgr/Marquee.h"

namespace vorla::nn {

/// The notice strip above the table, which scrolls the Niuniu notices.
class NiuNiuBroadcast : public Marquee {
public:
  explicit NiuNiuBroadcast(NoticeQueue& queue)
      : Marquee(queue, {.layout = "niuniu/csb_vl_marquee.csb",
                        .hornLayout = "niuniu/csb_vl_marquee_horn.csb",
                        .fontSize = 38}) {}

protected:
  void OnCreate() override;
};

}  // namespace vorla::nn
