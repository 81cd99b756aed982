#include "app/doudizhu/controllers/popups/ContinueGameWaitingController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {

Handle<ContinueGameWaitingController> ContinueGameWaitingController::show() {
  return G_Director->runningScene()->addCentered(create<ContinueGameWaitingController>(),
                                                 AppConfig::VirtualKeypadZOrder);
}

}  // namespace vorla::ddz
