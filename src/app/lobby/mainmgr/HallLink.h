#pragma once

#include "engine/scene/Node.h"

namespace vorla {

class VorlaSwallowLayer;

/// The root's care for the hall connection: it connects, keeps the heartbeat, blocks input while
/// replies are awaited, logs in again after a reconnection, and offers one when the link is lost.
class HallLink : public Node {
public:
  explicit HallLink(const Handle<VorlaSwallowLayer>& swallowLayer) : _swallowLayer(swallowLayer) {}

  void Start();

protected:
  void OnCreate() override;

private:
  void Connect();
  void OnConnected();
  void OnClosed();
  void OnEnterForeground();
  void EnableHeartBeat();
  void DisableHeartBeat() { _heartBeatScheduler.cancel(); }
  void ShowNetErrorWithReConnect();
  void OpenReconnectBox();
  bool KeepReconnectBoxOnTop();

  Handle<VorlaSwallowLayer> _swallowLayer;
  Ticket _heartBeatScheduler;
  bool _isAppEnterForegroundEvent = false;
};

}  // namespace vorla
