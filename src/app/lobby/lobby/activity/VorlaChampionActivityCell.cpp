/*
 * Builds a list cell from its animated layout and title, and runs the owner's callback when the
 * cell gains the highlight.
 */
#include "app/lobby/lobby/activity/VorlaChampionActivityCell.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaChampionActivityCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("activity/cell"));
  find<Label>("Text_title")->setText(_title);
}

void VorlaChampionActivityCell::OnHighLight(bool on) {
  if (on) _onHighlight();
}

}  // namespace vorla
