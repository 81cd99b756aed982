#include "app/doudizhu/controllers/popups/ContinueGameWaitingController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "engine/action/Actions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr int SPINNER_FRAMES = 8;
constexpr Seconds SPINNER_FRAME_TIME = 0.1;

}  // namespace

Handle<ContinueGameWaitingController> ContinueGameWaitingController::show() {
  return G_Director->runningScene()->addCentered(create<ContinueGameWaitingController>(),
                                                 AppConfig::VirtualKeypadZOrder);
}

void ContinueGameWaitingController::OnCreate() {
  const auto frames = act::numberedPictures("loginani_", SPINNER_FRAMES);
  find("spriteRun")->runAction(act::forever(act::animate(frames, SPINNER_FRAME_TIME)));
}

}  // namespace vorla::ddz
