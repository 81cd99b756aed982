/*
 * Shows a loading bar that fills by a fixed step a frame, whatever has arrived, and holds the
 * player there until the bar is full and the data event has come. The delegate does the rest: it
 * connects when the layer shows, then opens the hall or, after a failure, leaves.
 */
#include "app/dezhou/VorlaModuleLayerDZ.h"

#include <fmt/format.h>

#include "app/dezhou/common/CommonDZ.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

constexpr int FULL = 100;

}  // namespace

VorlaModuleLayerDZ::VorlaModuleLayerDZ(VorlaModuleMgr& moduleMgr, Delegate delegate)
    : VorlaModuleLayer(moduleMgr), _delegate(std::move(delegate)) {}

void VorlaModuleLayerDZ::OnCreate() {
  const auto layout = AddLayout("dezhou/csb_dz_loading.csb", Playback::Loop);
  _bar = layout->find<ProgressBar>("Sprite_loading_bar");
  _text = layout->find<Label>("Text_downloading");
  _dot = layout->find("Sprite_dot");
}

void VorlaModuleLayerDZ::OnShow() {
  // Listens before connecting, so that an event raised while the connection opens is not missed.
  AddCustomEvent(*this, VorlaEvent::DZ_DATA_INTERACTION, [this] { _loadingEnd = true; });
  _delegate.connect();
  _frames = everyFrame([this] { update(); });
  G_Audio->playMusic("dezhou/sound/loading.mp3");
}

void VorlaModuleLayerDZ::update() {
  _percentBar = std::min(_percentBar + STEP, FULL);
  _bar->setPercent(static_cast<float>(_percentBar));
  _text->setText(fmt::format("正在载入...{}%", _percentBar));
  const Rect bar = _bar->boundingBox();
  // Cut to a whole number: a bar 333 wide at 50 % puts the dot 166 from its left edge.
  const int filled = static_cast<int>(bar.size.width / FULL * static_cast<float>(_percentBar));
  _dot->setX(bar.left() + static_cast<float>(filled));

  // Once loading has failed, the box that said so is the last thing between the player and the
  // way out.
  if (_failed && !MsgBoxMgr().isMessageBox(BOX_TYPE::MB_ONE_BUTTON)) return _delegate.leave();
  if (!_loadingEnd || _percentBar < FULL) return;
  // Without this, the frames during the delay would pass the check again and ask for the hall
  // repeatedly.
  _frames.cancel();
  after(HALL_DELAY, [this] { _delegate.done(); });
}

void VorlaModuleLayerDZ::OnKeypadBack() {
  if (_failed) _delegate.leave();
}

}  // namespace vorla::dz
