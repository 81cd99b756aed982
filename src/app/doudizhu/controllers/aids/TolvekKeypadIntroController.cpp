/*
 * Runs the popup's two choices, close or close and don't show again, for both clicks and keys.
 * _hideChosen is the choice that the keys have reached, and showChoice() mirrors it in the two
 * icons.
 */
#include "app/doudizhu/controllers/aids/TolvekKeypadIntroController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/lobby/common/Milestones.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

void TolvekKeypadIntroController::OnCreate() {
  find<Widget>("btnOK")->onClick([this] { onBtnOKClicked(); });
  find<Widget>("btnHide")->onClick([this] { onBtnHideClicked(); });
  showChoice();
}

void TolvekKeypadIntroController::toggle() {
  AudioHelper::playEffect("ok");
  _hideChosen = !_hideChosen;
  showChoice();
}

void TolvekKeypadIntroController::showChoice() {
  find("iconOKSelected")->setVisible(!_hideChosen);
  find("iconHideSelected")->setVisible(_hideChosen);
}

void TolvekKeypadIntroController::onBtnOKClicked() {
  AudioHelper::playEffect("ok");
  close();
}

void TolvekKeypadIntroController::onBtnHideClicked() {
  // Marked before closing, under the key that the coin table reads before it opens this popup.
  MarkReached(AppConfig::KeypadIntroStorageKey);
  onBtnOKClicked();
}

}  // namespace vorla::ddz
