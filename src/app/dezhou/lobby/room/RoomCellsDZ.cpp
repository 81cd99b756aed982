/*
 * Draws the two kinds of cells in the rooms' lists, a blind level and a table, from records the
 * cells hold themselves. Both load their content from a layout and put a hidden frame behind it,
 * which OnHighLight shows and hides. A table row adds two animations: FlyIn brings in the content,
 * and PlayChange bridges the moment before the frame settles after a step.
 */
#include "app/dezhou/lobby/room/RoomCellsDZ.h"

#include <fmt/format.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

constexpr float FLY_DISTANCE = 1000;
constexpr Seconds FLY_TIME = 0.35;
constexpr int FLY_OPACITY = 51;

}  // namespace

// "50/100" gives two formatted amounts, while "50/100/200" splits into three parts and gives
// nothing. A part that yields no integer counts as 0.
std::optional<std::string> PairOfAmounts(const std::string& text) {
  const auto parts = AnalyzeString(text, '/');
  if (parts.size() != 2) return std::nullopt;
  const auto amount = [](const std::string& part) {
    return GetConversionAmount(Json(part).integerOr(0));
  };
  return amount(parts[0]) + "/" + amount(parts[1]);
}

void VorlaDZRoomOptionsCell::OnCreate() {
  const auto layout = setContent(CreateCSBNodeWithAnimation("dezhou/csb_dz_room_option.csb"));
  const std::string title = PairOfAmounts(_option.option_title).value_or(_option.option_title);
  find<Label>("Text_title")->setText(title);
  find<Label>("Text_shadow")->setText(title);
  _frame = addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_choosen.csb", Playback::Loop), -1);
  _frame->setPosition(size().center());
  _frame->setVisible(false);
}

void VorlaDZRoomOptionsCell::OnHighLight(bool on) {
  _frame->setVisible(on);
}

void VorlaDZRoomListCell::OnCreate() {
  _frame = addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_roombar_get_down.csb"), -1);
  _content = setContent(CreateCSBNodeWithAnimation("dezhou/csb_dz_room_cell.csb"));
  _frame->setPosition(size().center());
  _frame->setVisible(false);
  find<Label>("Text_room_id")->setText(_row.id.Text());
  find<Label>("Text_people_num")
      ->setText(fmt::format("{}/{}", _row.people, _row.max_limit_player_num));
  if (const auto limit = PairOfAmounts(_row.limit)) find<Label>("Text_buy_limit")->setText(*limit);
  const auto bar = find<Sprite>("Image_people_num");
  if (_row.IsFull()) bar->setPicture("dezhou/room/dz_roomperson_2.png");
  // Capped so the bar never outgrows its layout width: 6 players of 9 scale it to two thirds, 10
  // of 9 to the full width.
  const float share = std::min(
      1.0F, static_cast<float>(_row.people) / static_cast<float>(_row.max_limit_player_num));
  bar->setScale({share * bar->scale().x, bar->scale().y});
}

void VorlaDZRoomListCell::OnHighLight(bool on) {
  _frame->setVisible(on);
}

// Moves the children of _content, so the frame behind them stays put. The current position is
// taken as home, so call this on a row at rest; during a flight the displaced position would
// become the new home.
void VorlaDZRoomListCell::FlyIn(Seconds delay) {
  for (const auto& child : _content->children()) {
    const Vec2 home = child->position();
    child->setX(home.x + FLY_DISTANCE);
    child->setOpacity(FLY_OPACITY);
    child->runAction(
        act::sequence(act::delay(delay),
                      act::spawn(act::moveTo(FLY_TIME, home, Ease::out()), act::fadeIn(FLY_TIME))));
  }
}

void VorlaDZRoomListCell::PlayChange(bool gained, bool up) {
  const char* file =
      gained ? (up ? "dezhou/csb_dz_roombar_get_up.csb" : "dezhou/csb_dz_roombar_get_down.csb")
             : (up ? "dezhou/csb_dz_roombar_lose_up.csb" : "dezhou/csb_dz_roombar_lose_down.csb");
  const auto flash = addChild(CreateCSBNodeWithAnimation(file), -1);
  flash->setPosition(size().center());
  // The frame is set once the flash has played, from the highlight at that moment, so a row that
  // has lost the selection meanwhile stays unframed.
  flash->runAction(
      act::sequence(act::delay(gained ? GAIN_TIME : LOSS_TIME),
                    act::call([this, gained] { _frame->setVisible(gained && isHighlighted()); }),
                    act::removeSelf()));
}

}  // namespace vorla::dz
