#pragma once

#include <memory>
#include <string>

#include "app/doudizhu/rpc/ConnectionState.h"
#include "app/doudizhu/services/ContestMessages.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Signal.h"
#include "engine/scene/Node.h"

namespace vorla {
class ResourceUpdate;
}

namespace vorla::ddz {

/// The steps of start-up, as the loading scene hears of them.
enum class LoadingEvent {
  FetchConfSuccessEvent,
  FetchConfFailedEvent,  ///< `msg` when the layout's own text would not say what is wrong
  ServerMaintenance,     ///< `msg`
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

/// The loading screen's figure and words, and the steps of start-up behind them: the director's
/// configuration, the device's and the device firm's accounts, the question of a new package, the
/// update of the resources that the director names, the connection to the Doudizhu server and
/// its login, and then the hall. Each step is announced,
/// and one that fails, or has no answer within `STEP_TIMEOUT`, ends the attempt with its event;
/// `fetchConfiguration` starts the steps over.
class LoadingController : public Node {
public:
  static constexpr Seconds STEP_TIMEOUT = 10;

  explicit LoadingController(Json argument = {});
  LoadingController(const LoadingController&) = delete;
  LoadingController& operator=(const LoadingController&) = delete;
  ~LoadingController() override;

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
  /// Waits for the answer of one step; none in time is that step's failure.
  void awaitStep(LoadingEvent failure);
  void fail(LoadingEvent failure, const Json& payload = Json::object());
  void endAttempt();

  void onConfiguration(const Json& reply);
  void registerDevice();
  void registerPendra();
  void askForUpgrade();
  void updateResources();
  void connect();
  void onConnectionState(ConnectionState state);
  void onLogin(const ReplyEvent& reply);

  void raise(LoadingEvent event, const Json& payload = Json::object());

  Json _argument;
  Handle<Node> _figure;
  Ticket _steps;
  bool _running = false;

  int _attempt = 0;
  Subscription _request;
  Subscription _deadline;
  Subscription _connection;
  Subscription _login;
  std::unique_ptr<ResourceUpdate> _resources;
};

}  // namespace vorla::ddz
