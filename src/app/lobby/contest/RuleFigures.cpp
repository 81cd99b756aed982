/*
 * Looks up each label on its own, so that a panel with only one of the two still gets that figure.
 */
#include "app/lobby/contest/RuleFigures.h"

#include "engine/render/text/Label.h"

namespace vorla {

void ShowRuleFigures(const Node& panel, RuleFigures figures) {
  if (const auto label = panel.tryFind<Label>("Text_num_dali"))
    label->setText(std::to_string(figures.remaining));
  if (const auto label = panel.tryFind<Label>("Text_num_dingju"))
    label->setText(std::to_string(figures.hands));
}

}  // namespace vorla
