/*
 * Routes the start buttons of a ready selector to a single callback, told apart by its flag, and
 * gives a derived selector bindButton for its own button.
 */
#include "app/doudizhu/controllers/ready/GameReadySelectorController.h"

#include "app/doudizhu/helpers/AudioHelper.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

GameReadySelectorController::GameReadySelectorController(std::string_view layout,
                                                         const OnStart& onStart)
    : Popup(layout) {
  // Each closure keeps a copy of onStart, since the caller's reference need not outlive the
  // constructor.
  bindButton("btnStart", [onStart] { onStart(/*showCard=*/false); });
  bindButton("btnShowCard", [onStart] { onStart(/*showCard=*/true); });
}

void GameReadySelectorController::bindButton(std::string_view name, std::function<void()> action) {
  find<Widget>(name)->onClick([action = std::move(action)] {
    AudioHelper::playEffect("buttonOk");
    action();
  });
}

}  // namespace vorla::ddz
