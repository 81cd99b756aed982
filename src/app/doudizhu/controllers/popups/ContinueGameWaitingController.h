#pragma once

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Covers the table, and takes its keys, while it catches up with a hand that is under way.
class ContinueGameWaitingController : public Popup {
public:
  /// Above everything on the running scene; the caller closes it. Should the retelling break off,
  /// the cover lifts by itself, or it would keep the player from leaving.
  static Handle<ContinueGameWaitingController> show();

  ContinueGameWaitingController() : Popup("ccb/ContinueGameWaiting") {}
};

}  // namespace vorla::ddz
