#pragma once

#include <functional>

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"
#include "engine/core/Clock.h"

namespace vorla {
class Label;
class ProgressBar;
}  // namespace vorla

namespace vorla::dz {

/// The loading bar of Hold'em. It fills in 50 frames, then waits at 100 % for the server's data
/// and opens the hall. Back leaves only once loading has failed.
class VorlaModuleLayerDZ : public VorlaModuleLayer {
public:
  static constexpr int STEP = 2;
  static constexpr Seconds HALL_DELAY = 0.2;

  struct Delegate {
    std::function<void()> connect;  ///< opens the game connection
    std::function<void()> done;     ///< shows the hall
    std::function<void()> leave;    ///< back to the lobby, after a failure
  };

  VorlaModuleLayerDZ(VorlaModuleMgr& moduleMgr, Delegate delegate);

  /// A refused login or the reconnection limit: Back now leaves.
  void SetFailed() { _failed = true; }

  int GetPercent() const { return _percentBar; }

private:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadBack() override;

  void update();

  Delegate _delegate;
  Handle<ProgressBar> _bar;
  Handle<Label> _text;
  Handle<Node> _dot;
  Ticket _frames;
  int _percentBar = 0;
  bool _loadingEnd = false;
  bool _failed = false;
};

}  // namespace vorla::dz
