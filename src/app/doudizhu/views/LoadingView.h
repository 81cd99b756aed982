#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Covers the table, and takes its keys and touches, while it waits for the server. The scene has
/// one at most.
class LoadingView : public Popup {
public:
  static constexpr Seconds PATIENCE = 30;

  /// Once the cover has stood for `patience`, Back or a tap runs `onWantOut`. Nothing is shown on
  /// a scene without a table, or with a cover already.
  static void show(std::function<void()> onWantOut = {}, Seconds patience = PATIENCE);
  static void hide();
  static bool isShown();

  LoadingView(std::function<void()> onWantOut, Seconds patience);

  bool onKeypadBack() override;

protected:
  void OnCreate() override;

private:
  std::function<void()> _onWantOut;
  Seconds _patience;
  bool _offersWayOut = false;
};

}  // namespace vorla::ddz
