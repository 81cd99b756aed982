/*
 * Sets up one board for two questions: the type picks the time limit and the button pictures, and
 * the answer goes to _onAnswer as true or false.
 */
#include "app/doudizhu/controllers/boards/CallGrabLordController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {
namespace {

constexpr std::string_view NOVICE_FLAG = "CallOrGrab";

}  // namespace

CallGrabLordController::CallGrabLordController(Type type, OnAnswer onAnswer)
    : TurnBoard("ccb/CallGrabLord",
                type == Type::CallLord ? AppConfig::CallLordTimeout : AppConfig::GrabLordTimeout),
      _type(type),
      _onAnswer(std::move(onAnswer)) {}

void CallGrabLordController::OnCreate() {
  // The pictures are replaced for GrabLord only; CallLord keeps those of the layout.
  if (_type == Type::GrabLord) {
    find<Sprite>("Sprite_jiaodizhu")->setPicture("#bw_qiangdizhu_ddz.png");
    find<Sprite>("Sprite_bujiao")->setPicture("#bw_buqiang_ddz.png");
  }
  bindMainButton("btnCallOrGrab", [this] { onCallOrGrabClicked(); });
  bindButton("btnGiveup", [this] { _onAnswer(false); });
  showHelpToNovices(NOVICE_FLAG);
}

bool CallGrabLordController::onKeypadBack() {
  press(find("btnGiveup"));
  return true;
}

void CallGrabLordController::onCallOrGrabClicked() {
  // Recorded before the answer goes out, since the answer may close the board. Giving up or
  // running out of time leaves the flag alone, so the help can appear again.
  onCheckNovice(NOVICE_FLAG);
  _onAnswer(true);
}

}  // namespace vorla::ddz
