#pragma once

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Takes the keys and touches while requests are under way. The scene has one at most, which counts
/// how often it was asked for. It becomes visible only after a moment.
class WaitingView : public Popup {
public:
  static constexpr Seconds LONGEST_WAIT = 10;

  /// The cover goes after the `limit` of the call that made it, whatever the count.
  static void show(Seconds limit = LONGEST_WAIT);

  /// Takes back one `show`.
  static void tryhide();
  static void hide();

  explicit WaitingView(Seconds limit) : Popup("table/waiting"), _limit(limit) {}

protected:
  void OnCreate() override;

private:
  Seconds _limit;
  int _counts = 1;
};

namespace UIHelper {

inline void showWaiting(Seconds limit = WaitingView::LONGEST_WAIT) {
  WaitingView::show(limit);
}

inline void hideWaiting() {
  WaitingView::tryhide();
}

}  // namespace UIHelper
}  // namespace vorla::ddz
