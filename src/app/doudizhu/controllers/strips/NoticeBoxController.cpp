/*
 * Shows a notice in one of two labels, chosen by its origin, and hides it after a fixed time.
 */
#include "app/doudizhu/controllers/strips/NoticeBoxController.h"

#include "engine/layout/Layout.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr Seconds NOTICE_TIME = 5;

}  // namespace

void NoticeBoxController::OnCreate() {
  _background = addChild(loadLayout("ccb/NoticeBox"))->find("background");
}

void NoticeBoxController::refreshUI(std::string_view notice, bool isSystem) {
  find<Label>("Text_system")->setText(isSystem ? notice : "");
  find<Label>("Text_player")->setText(isSystem ? "" : notice);
  _background->setVisible(true);
  // Without this, a notice arriving 3 s after another would vanish after 2 s, on the older one's
  // timer.
  stopAllActions();
  after(NOTICE_TIME, [this] { _background->setVisible(false); });
}

}  // namespace vorla::ddz
