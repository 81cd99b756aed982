#include "app/doudizhu/standalone/controllers/LoadingController.h"

#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/services/ConfigurationService.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr Seconds FRAME_PERIOD = 0.1;
constexpr int FIGURE_FRAMES = 8;

}  // namespace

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
  if (again && !_running) startRunning();
  G_ConfigurationService->getGlobalConfig({.success =
                                               [self = Handle(*this)](const Json& reply) {
                                                 if (self) self->onConfiguration(reply);
                                               },
                                           .failure =
                                               [self = Handle(*this)](int, std::string_view) {
                                                 if (self)
                                                   self->raise(LoadingEvent::FetchConfFailedEvent);
                                               }});
}

void LoadingController::onConfiguration(const Json& reply) {
  if (const auto message = reply["data"]["maintenance"].text()) {
    return raise(LoadingEvent::ServerMaintenance, Json::object({{"msg", *message}}));
  }
  G_GlobalRouter->update(reply);
  raise(LoadingEvent::FetchConfSuccessEvent);
  raise(LoadingEvent::UpgradeNotFoundEvent);
  G_ShellApp->enterHallScene();
}

void LoadingController::raise(LoadingEvent event, const Json& payload) {
  events.emit(event, payload);
}

}  // namespace vorla::ddz
