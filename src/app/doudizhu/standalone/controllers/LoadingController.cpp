/*
 * Takes the player from the loading scene to the hall through a chain of steps: configuration,
 * device registration, the device firm's account, the question of a newer package, resource
 * update, connection and login. A step that succeeds raises its event and starts the next; one
 * that fails goes through `fail()`, which clears what is pending and raises the failure event.
 * `_deadline` guards the step being waited for, and `_attempt` tells old configuration answers
 * from current ones. A retry starts the whole chain again at `fetchConfiguration(true)`.
 */
#include "app/doudizhu/standalone/controllers/LoadingController.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/ConfigurationService.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "app/doudizhu/standalone/net/AccountService.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "app/lobby/common/ResourceFolders.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/views/update/ResourceUpdate.h"
#include "app/views/update/ResourceVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "host/Device.h"
#include "host/Host.h"

namespace vorla::ddz {
namespace {

using enum LoadingEvent;

constexpr Seconds FRAME_PERIOD = 0.1;
// At 0.1 s a picture, one round of the figure takes 0.8 s.
constexpr int FIGURE_FRAMES = 8;
constexpr int HIGHEST_PORT = 65535;

/// The upgrade view counts in bytes; the update tells its percentage.
constexpr int WHOLE_UPDATE = 100;

/// The user kind and the device firm's platform, as the server's login knows them.
constexpr const char* PLAYER_KIND = "1";
constexpr const char* FIRM_PLATFORM = "1";
constexpr const char* PACKAGE_NAME = "vorla-doudizhu";

constexpr const char* NEEDS_A_SERVER =
    "斗地主要连接服务器才能玩：请在设置文件里填写 director-url（服务器地址），再重试";

/// The account back end says yes with a `code` of 0, and no with any other and its `msg`.
bool accepted(const Json& reply, std::string_view what) {
  // A refusal arrives as a successful request, so each `success` handler that uses this must turn
  // `false` into the failure of its own step.
  if (reply["code"].integer() == 0) return true;
  logWarning("the account back end refused the {}: {}", what, reply["msg"].textOr("no reason"));
  return false;
}

std::optional<int> portOf(const std::string& text) {
  const auto port = parseInteger(text);
  // "1" to "65535" pass; "0", "65536" and text that is no number give `nullopt`.
  if (!port || *port < 1 || *port > HIGHEST_PORT) return std::nullopt;
  return static_cast<int>(*port);
}

void closeSocket() {
  if (SocketNet* socket = G_NetManager->socket()) socket->close();
}

}  // namespace

LoadingController::LoadingController(Json argument) : _argument(std::move(argument)) {}

LoadingController::~LoadingController() = default;

void LoadingController::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  addChild(loadLayout("ccb/LoadingLayer"));
  _figure = find("spriteRun");
}

void LoadingController::onEnterTransitionFinish() {
  startRunning();
  fetchConfiguration(false);
}

void LoadingController::startRunning() {
  _running = true;
  _figure->setVisible(true);
  _steps.cancel();
  _steps = every(FRAME_PERIOD, [this, frame = 1]() mutable {
    // Counts from 1 to 8 and round again: 1 % 8 + 1 is 2, and 8 % 8 + 1 is 1. The first tick
    // therefore shows picture 2.
    frame = frame % FIGURE_FRAMES + 1;
    _figure.as<Sprite>()->setPicture("loginani_" + std::to_string(frame) + ".png");
  });
}

void LoadingController::stopRunning() {
  _running = false;
  _steps.cancel();
  _figure->setVisible(false);
}

void LoadingController::fetchConfiguration(bool again) {
  // A figure that still runs is left alone, so a retry does not throw it back to the start of its
  // round.
  if (again && !_running) startRunning();
  // Clears the leftovers of the attempt before and raises the number that the callbacks below
  // capture. An answer asked for under number 1 finds 2 here and is dropped.
  endAttempt();
  if (DdzSettings().directorUrl.empty()) {
    return fail(FetchConfFailedEvent, Json::object({{"msg", NEEDS_A_SERVER}}));
  }
  awaitStep(FetchConfFailedEvent);
  // The service carries its posts through by itself, so an answer to an earlier attempt is told
  // apart by its number.
  G_ConfigurationService->getGlobalConfig(
      {.success =
           [self = Handle(*this), attempt = _attempt](const Json& reply) {
             // The request may outlive this controller, so the handle is tested before the attempt
             // number is read through it.
             if (self && self->_attempt == attempt) self->onConfiguration(reply);
           },
       .failure =
           [self = Handle(*this), attempt = _attempt](int code, std::string_view reason) {
             if (!self || self->_attempt != attempt) return;
             logWarning("the configuration cannot be fetched: {} ({})", reason, code);
             self->fail(FetchConfFailedEvent);
           }});
}

void LoadingController::awaitStep(LoadingEvent failure) {
  // Called anew for each awaited step, so the limit counts for one step and not for the whole
  // start-up.
  _deadline = G_Scheduler->after(STEP_TIMEOUT, [this, failure] {
    logWarning("a step of start-up had no answer within {} s", STEP_TIMEOUT);
    fail(failure);
  });
}

void LoadingController::endAttempt() {
  // Configuration requests have no subscription to cancel here, so the new number is what shuts
  // out their late answers. The other waits end by being cancelled or reset.
  ++_attempt;
  _request.cancel();
  _deadline.cancel();
  _connection.cancel();
  _login.cancel();
  _resources.reset();
}

void LoadingController::fail(LoadingEvent failure, const Json& payload) {
  // Comes before the event, so that a listener which retries at once starts a fresh attempt; in
  // the other order this call would cancel that retry.
  endAttempt();
  // These two failures belong to the steps from `connect()` onwards, where the socket is in use.
  if (failure == ConnectionFailedEvent || failure == LoginFailedEvent) closeSocket();
  raise(failure, payload);
}

void LoadingController::onConfiguration(const Json& reply) {
  if (const auto message = reply["data"]["maintenance"].text()) {
    // Maintenance is an answer and not a failure, but the deadline still has to stop, or it would
    // report `FetchConfFailedEvent` later on.
    endAttempt();
    return raise(ServerMaintenance, Json::object({{"msg", *message}}));
  }
  const Json data = reply["data"];
  // Checked before the router is updated, so an incomplete reply, or one with port "70000",
  // changes no routes and ends the attempt.
  if (!data["reg"].text() || !data["host"].text() || !portOf(data["port"].textOr())) {
    logWarning("the configuration names no account back end or no Doudizhu server");
    return fail(FetchConfFailedEvent);
  }
  // The later steps read the update addresses, the host and the port from the router, so it is
  // filled before they start.
  G_GlobalRouter->update(reply);
  raise(FetchConfSuccessEvent);
  registerDevice();
}

void LoadingController::registerDevice() {
  host::Device& device = G_Host->device();
  awaitStep(RegisterDeviceFailedEvent);
  _request = G_AccountService->registerDevice(
      DeviceHelper::getEncryptedDeviceId(), PLAYER_KIND, device.getBinaryVersion(),
      device.getPlatformIdentifier(), G_ShellSettings->testSetup,
      {.success =
           [this](const Json& reply) {
             if (!accepted(reply, "device")) return fail(RegisterDeviceFailedEvent);
             raise(RegisterDeviceSuccEvent);
             registerPendra();
           },
       .failure =
           [this](int code, std::string_view reason) {
             logWarning("the device cannot be registered: {} ({})", reason, code);
             fail(RegisterDeviceFailedEvent);
           }});
}

void LoadingController::registerPendra() {
  host::Device& device = G_Host->device();
  const std::string deviceId = DeviceHelper::getEncryptedDeviceId();
  awaitStep(RegisterPendraFailedEvent);
  // Without a channel nickname the encrypted device id is sent in its place.
  _request = G_AccountService->registerPendra(
      deviceId, G_ShellApp->channelNickname().value_or(deviceId), FIRM_PLATFORM,
      device.getBinaryVersion(), device.getPlatformIdentifier(),
      {.success =
           [this](const Json& reply) {
             if (!accepted(reply, "device firm's account")) return fail(RegisterPendraFailedEvent);
             raise(RegisterPendraSuccEvent);
             askForUpgrade();
           },
       .failure =
           [this](int code, std::string_view reason) {
             logWarning("the device firm's account cannot be registered: {} ({})", reason, code);
             fail(RegisterPendraFailedEvent);
           }});
}

void LoadingController::askForUpgrade() {
  if (G_ShellSettings->updateHost.empty()) {
    logInfo("no update host is set, so no newer package is asked for");
    // Only the question is skipped; the resource update still gets its turn.
    return updateResources();
  }
  host::Device& device = G_Host->device();
  awaitStep(UpgradeErrorEvent);
  _request = G_AccountService->checkApkUp(
      device.getBinaryVersion(), PACKAGE_NAME, device.getPlatformIdentifier(), device.getAppEnv(),
      DeviceHelper::getDeviceId(),
      {.success =
           [this](const Json& reply) {
             if (!accepted(reply, "question of a newer package")) return fail(UpgradeErrorEvent);
             // A new package ends the chain here, with no connection made. Other values of
             // `resource` go on to the resource update.
             if (reply["data"]["resource"].textOr() == "binary") {
               endAttempt();
               return raise(UpgradeRequiredEvent, Json::object({{"resource", "binary"}}));
             }
             updateResources();
           },
       .failure =
           [this](int code, std::string_view reason) {
             logWarning("no newer package can be asked for: {} ({})", reason, code);
             fail(UpgradeErrorEvent);
           }});
}

void LoadingController::updateResources() {
  const GlobalRouter& router = *G_GlobalRouter;
  // The update needs both addresses. If either is missing, the step counts as nothing to update
  // and the chain goes on to the connection.
  if (router.filepath.empty() || router.list.empty()) {
    raise(UpgradeNotFoundEvent);
    return connect();
  }
  awaitStep(UpgradeErrorEvent);
  const ResourceUpdate::Source source{.versionUrl = router.filepath,
                                      .syncListUrl = router.list,
                                      .installedVersion = InstalledResourceVersion()};
  const auto found = [this] {
    // The download keeps its own time-outs, however long it takes.
    _deadline.cancel();
    raise(UpgradeRequiredEvent, Json::object({{"resource", "script"}}));
    // Percentages pass as bytes of a whole of 100, so progress of 37 % is told as 37 bytes out of
    // 100.
    raise(UpgradeInfoEvent, Json::object({{"id", "start"}, {"files", 1}, {"bytes", WHOLE_UPDATE}}));
    _resources->startDownload();
  };
  const auto progressed = [this](int percent) {
    raise(UpgradeInfoEvent, Json::object({{"id", "fileprogress"}, {"bytes", percent}}));
  };
  const auto ended = [this](ResourceUpdate::Result result) {
    // Still running when no new version was found, since `found` is what stops it otherwise.
    _deadline.cancel();
    if (result == ResourceUpdate::Result::Failed) return fail(UpgradeErrorEvent);
    if (result == ResourceUpdate::Result::NothingToFetch) {
      raise(UpgradeNotFoundEvent);
      return connect();
    }
    // Stored after a finished update only, so a failed one leaves the installed version as it was
    // and the next attempt compares against that again.
    if (IsResourceVersion(G_GlobalRouter->version)) StoreResourceVersion(G_GlobalRouter->version);
    // What the update wrote is found before the built-in files from now on.
    BuildSearchPath(G_VorlaGames->ResourceFolders());
    raise(UpgradeSuccEvent);
    connect();
  };
  _resources = std::make_unique<ResourceUpdate>(
      source,
      ResourceUpdate::Listener{.foundNewVersion = found, .progressed = progressed, .ended = ended});
}

void LoadingController::connect() {
  awaitStep(ConnectionFailedEvent);
  // Both listeners are in place before `init()` below starts the socket, so an early change of
  // state or login answer is not missed.
  _connection = G_RPCProxy->addEventListener(
      Events::Network::StatusChange, [this](ConnectionState state) { onConnectionState(state); });
  _login = G_RPCProxy->addEventListener(Events::Network::LoginServerResult,
                                        [this](const ReplyEvent& reply) { onLogin(reply); });
  // The socket logs in by itself on every connection, so its first answer is the login's.
  G_NetManager->init(G_GlobalRouter->host, portOf(G_GlobalRouter->port).value_or(0), true);
}

void LoadingController::onConnectionState(ConnectionState state) {
  if (state == ConnectionState::StateNormal) {
    // Once connected, the state is no longer watched here. A connection lost before the login
    // answer shows up as the login's deadline running out.
    _connection.cancel();
    raise(ConnectionMadeEvent);
    return awaitStep(LoginFailedEvent);
  }
  // Other states are passed over, and the connection deadline limits how long they may last.
  if (state == ConnectionState::StateUnuseable || state == ConnectionState::StateInterrupt) {
    fail(ConnectionFailedEvent);
  }
}

void LoadingController::onLogin(const ReplyEvent& reply) {
  if (!reply.ok) {
    logWarning("the Doudizhu server refused the login: {}", reply.code);
    return fail(LoginFailedEvent);
  }
  // Stops the login deadline, which would otherwise report a failure after the success. Unlike
  // `fail()`, this leaves the socket open for the hall.
  endAttempt();
  raise(LoginOkEvent);
  G_ShellApp->enterHallScene();
}

void LoadingController::raise(LoadingEvent event, const Json& payload) {
  events.emit(event, payload);
}

}  // namespace vorla::ddz
