/*
 * Fills and moves two boxes that any key or touch dismisses: a chart that slides in and out, and a
 * player's card placed over a seat. The chart keeps its panel from OnCreate, so that OnShow and
 * OnCloseMsgBox can move it by its own width. The card is filled once in OnCreate, and PlaceOver
 * then needs both that panel and a parent to work out a position.
 */
#include "app/dezhou/lobby/boxes/InfoBoxesDZ.h"

#include <algorithm>

#include "app/dezhou/lobby/table/views/CardFaceDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"

namespace vorla::dz {
namespace {

// The safe area's margins from the window's sides, and from its top and bottom.
constexpr float SIDE_MARGIN = 96;
constexpr float END_MARGIN = 54;

/// `centre` moved along one axis as little as keeps a span of `half` either side within [low,
/// high].
float Within(float centre, float half, float low, float high) {
  // A span too wide for the range is centred in it, since std::clamp must not be given a lower
  // bound above its upper one. With half 60 in 0 to 100 the result is 50.
  if (high - low < 2 * half) return (low + high) / 2;
  // With half 100 in 96 to 1824, a centre of 50 becomes 196, while 900 is left as it is.
  return std::clamp(centre, low + half, high - half);
}

}  // namespace

void PlayMenuHelpDZ::OnCreate() {
  auto layout = AddLayout("dezhou/csb_dz_help.csb");
  _panel = layout->find("Sprite_bg");
  // The panel starts one width left of its place in the layout, and OnShow moves it back by the
  // same width.
  _panel->setX(_panel->position().x - _panel->size().width);
  ListenForTouches();
}

void PlayMenuHelpDZ::OnShow() {
  _panel->runAction(act::moveBy(0.5, {_panel->size().width, 0}));
}

void PlayMenuHelpDZ::OnCloseMsgBox() {
  // Further keys or touches during the half-second slide out are ignored, so the slide and its
  // Close are started once.
  if (_closing) return;
  _closing = true;
  // A slide in that is still running would pull against the slide out.
  _panel->stopAllActions();
  _panel->runAction(
      act::sequence(act::moveBy(0.5, {-_panel->size().width, 0}), act::call([this] { Close(); })));
}

void UserInfoDZ::OnCreate() {
  setSize({1920 * 2, 1080 * 2});
  auto layout = AddLayout("dezhou/csb_dz_userinfo.csb");
  if (G_Settings->DEVICE_MODEL == DeviceModel::Mobile) layout->setScale(1.2F);
  _panel = layout->find("Sprite_panel");
  ListenForTouches();
  const SeatRecordDZ& record = _arguments.record;
  // Masking hides other players only; the user's own card keeps the real picture, name and
  // signature.
  const bool masked = record.masking && !_arguments.isMine;
  ShowHeadPicture(*layout->find<Sprite>("Sprite_headpic"),
                  masked ? record.picture2 : record.picture, record.picture2);
  if (record.sex == 2) {
    layout->find<Sprite>("Sprite_sex")->setPicture("dezhou/userinfo/dz_playerdata_female.png");
  }
  layout->find<Label>("Sprite_level/AtlasLabel_level")->setText(record.level);
  layout->find<Label>("Text_nickname")->setText(masked ? record.nickname2 : record.nickname);
  layout->find<Label>("Text_gold")->setText(record.gold);
  layout->find<Label>("Text_innings")->setText(record.total_game_count);
  layout->find<Label>("Text_innings_rate")->setText(record.incoming_rate + "%");
  layout->find<Label>("Text_single_innings_profit")->setText(record.biggest_single_win_bet);
  layout->find<Label>("Text_win_rate")->setText(record.win_rate + "%");
  layout->find<Label>("Text_showdown_rate")->setText(record.showdown_rate + "%");
  for (std::size_t i = 0; i < record.best_card.size(); ++i) {
    // Sprite names count from 1, so best_card[0] is drawn on Sprite_card_1. A card with no sprite
    // of its number in the layout is skipped.
    if (auto card = layout->tryFind<Sprite>("Sprite_card_" + std::to_string(i + 1))) {
      DrawCardMarks(*card, record.best_card[i]);
    }
  }
  auto type = layout->find<Label>("Text_card_type");
  type->setVisible(!record.best_card_type.empty());
  type->setText(record.best_card_type);
  if (!record.signature.empty()) {
    layout->find<Label>("Text_signature")->setText(masked ? record.signature2 : record.signature);
  }
}

void UserInfoDZ::PlaceOver(Vec2 world) {
  // The card's own size, unaffected by the scale-in that may be running.
  const float scale = _panel->parent()->scale().x;
  const Size size{_panel->size().width * scale, _panel->size().height * scale};
  const Rect window = G_Director->visibleRect();
  const Vec2 centre{
      Within(world.x, size.width / 2, window.left() + SIDE_MARGIN, window.right() - SIDE_MARGIN),
      Within(world.y, size.height / 2, window.bottom() + END_MARGIN, window.top() - END_MARGIN)};
  // The clamping is done in the window's coordinates, but a position is set in the parent's.
  setPosition(parent()->toLocal(centre));
}

}  // namespace vorla::dz
