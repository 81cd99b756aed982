/*
 * Lets overlapping requests share one cover by counting them. The first show makes it with a count
 * of 1, later ones add to it, and tryhide removes it when the count falls to zero: after two
 * shows, the second tryhide does it.
 */
#include "app/doudizhu/views/WaitingView.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"

namespace vorla::ddz {

void WaitingView::show(Seconds limit) {
  if (const auto shown = findOnScene<WaitingView>()) {
    ++shown->_counts;
  } else if (hasSceneComponents()) {
    G_Director->runningScene()->addCentered(create<WaitingView>(limit),
                                            AppConfig::VirtualKeypadZOrder);
  }
}

void WaitingView::tryhide() {
  const auto shown = findOnScene<WaitingView>();
  if (shown && --shown->_counts == 0) hide();
}

void WaitingView::hide() {
  removeIfPresent(findOnScene<WaitingView>());
}

void WaitingView::OnCreate() {
  onTouch({.began = [](const Touch&) { return true; }});
  // This calls the static hide, which ignores the count, so a request that never ends cannot block
  // the table for good.
  after(_limit, hide);
}

}  // namespace vorla::ddz
