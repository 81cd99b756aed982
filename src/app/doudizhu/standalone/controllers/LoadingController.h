#pragma once

#include <string>

#include "engine/core/encoding/Json.h"
#include "engine/core/events/Signal.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The steps of start-up, as the loading scene hears of them.
enum class LoadingEvent {
  FetchConfSuccessEvent,
  FetchConfFailedEvent,
  ServerMaintenance,  ///< `msg`
  RegisterDeviceSuccEvent,
  RegisterDeviceFailedEvent,
  RegisterPendraSuccEvent,
  RegisterPendraFailedEvent,
  ConnectionMadeEvent,
  ConnectionFailedEvent,
  LoginOkEvent,
  LoginFailedEvent,
  UpgradeNotFoundEvent,
  UpgradeRequiredEvent,  ///< `resource`: "binary" or "script"
  UpgradeErrorEvent,
  UpgradeSuccEvent,
  UpgradeInfoEvent,  ///< `id` ("start", "fileok", "fileprogress"), `files`, `bytes`
};

/// The loading screen's figure and words, and the steps behind them: the configuration director
/// first, then the hall. Each step is announced.
class LoadingController : public Node {
public:
  explicit LoadingController(Json argument = {}) : _argument(std::move(argument)) {}

  void startRunning();
  void stopRunning();
  bool isAnimating() const { return _running; }

  /// Starts the steps over; the loading scene always asks again in full.
  void fetchConfiguration(bool again);

  Signal<LoadingEvent, Json> events;

protected:
  void OnCreate() override;
  void onEnterTransitionFinish() override;

private:
  void onConfiguration(const Json& reply);
  void raise(LoadingEvent event, const Json& payload = Json::object());

  Json _argument;
  Handle<Node> _figure;
  Ticket _steps;
  Subscription _request;
  bool _running = false;
};

}  // namespace vorla::ddz
