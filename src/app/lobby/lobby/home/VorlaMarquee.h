#pragma once

#include "app/lobby/mainmgr/Marquee.h"

namespace vorla {

/// The lobby's ticker, which shows the hall's own notices.
class VorlaMarquee : public Marquee {
public:
  VorlaMarquee();

protected:
  void OnCreate() override;
};

}  // namespace vorla
