/*
 * Puts one cover on the running scene and finds it again by its type, so no handle to it is kept.
 * Back and taps both end in onKeypadBack, which does nothing until the patience has run out and
 * _offersWayOut is set.
 */
#include "app/doudizhu/views/LoadingView.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"

namespace vorla::ddz {

void LoadingView::show(std::function<void()> onWantOut, Seconds patience) {
  if (isShown() || !hasSceneComponents()) return;
  // One step below the order that WaitingView uses, so a waiting cover lies above this one.
  G_Director->runningScene()->addChild(create<LoadingView>(std::move(onWantOut), patience),
                                       AppConfig::VirtualKeypadZOrder - 1);
}

void LoadingView::hide() {
  removeIfPresent(findOnScene<LoadingView>());
}

bool LoadingView::isShown() {
  return static_cast<bool>(findOnScene<LoadingView>());
}

LoadingView::LoadingView(std::function<void()> onWantOut, Seconds patience)
    : Popup("table/loading"), _onWantOut(std::move(onWantOut)), _patience(patience) {}

void LoadingView::OnCreate() {
  setPosition(DESIGN_RESOLUTION.center());
  find("ring")->addChild(CreateCSBNodeWithAnimation("csb_vl_circle.csb", Playback::Loop));
  // A box of the hall, such as its offer to reconnect, lies lower but must stay within reach.
  onTouch({.began = [](const Touch&) { return !HasMsgBoxMgr() || !MsgBoxMgr().GetTopShowingBox(); },
           .ended = [this](const Touch&) { onKeypadBack(); }});
  // Without a callback the flag stays false, which keeps onKeypadBack from calling an empty
  // function.
  if (!_onWantOut) return;
  after(_patience, [this] {
    _offersWayOut = true;
    find(G_Settings->IsTv() ? "way_out_tv" : "way_out_phone")->setVisible(true);
  });
}

bool LoadingView::onKeypadBack() {
  if (_offersWayOut) _onWantOut();
  // The key counts as handled even before the way out is offered.
  return true;
}

}  // namespace vorla::ddz
