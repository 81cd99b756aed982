/*
 * Shows a contest offer as a page: the scene turns the offer into a model and opens the layer as a
 * popup without an overlay.
 */
#include "app/doudizhu/standalone/scenes/ContestSignUpScene.h"

#include "engine/render/text/Label.h"

namespace vorla::ddz {

void ContestSignUpLayerController::loadUIComponents() {
  find<Label>("labelBody")->setText(_model.gameRule);
}

void ContestSignUpScene::OnCreate() {
  BaseScene::OnCreate();
  showVirtualKeypad();
  enableKeypad();
  addSpriteFrames({"ui-contest.plist", "ui-common.plist"});
  auto layer = create<ContestSignUpLayerController>(ContestModel::fromOffer(_offer));
  // Done before the move below, after which the local pointer no longer owns the layer.
  layer->loadUIComponents();
  popups().createPopup(std::move(layer), {.nooverlay = true});
}

}  // namespace vorla::ddz
