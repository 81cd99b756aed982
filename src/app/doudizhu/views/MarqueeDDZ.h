#pragma once

#include "app/lobby/mainmgr/Marquee.h"

namespace vorla::ddz {

/// The ticker across the top of the table. It asks the hall for Doudizhu's notices.
class MarqueeDDZ : public Marquee {
public:
  MarqueeDDZ();

protected:
  void OnCreate() override;
};

}  // namespace vorla::ddz
