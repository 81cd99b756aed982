#pragma once

#include "app/lobby/mainmgr/Marquee.h"

namespace vorla {

/// The fruit machine's ticker, which shows the machine's own notices.
class MarqueeSGJ : public Marquee {
public:
  explicit MarqueeSGJ(bool isMobile = false);

protected:
  void OnCreate() override;
};

}  // namespace vorla
