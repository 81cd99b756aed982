/*
 * Puts a waiting cover in the middle of the running scene and hands it to the caller.
 */
#include "app/doudizhu/controllers/popups/ContinueGameWaitingController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/views/LoadingView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {

Handle<ContinueGameWaitingController> ContinueGameWaitingController::show() {
  auto cover = G_Director->runningScene()->addCentered(create<ContinueGameWaitingController>(),
                                                       AppConfig::VirtualKeypadZOrder);
  // The delay is an action of the cover itself, so it ends with the cover if the caller closes it
  // first.
  cover->runAction(act::sequence(act::delay(LoadingView::PATIENCE), act::removeSelf()));
  return cover;
}

}  // namespace vorla::ddz
