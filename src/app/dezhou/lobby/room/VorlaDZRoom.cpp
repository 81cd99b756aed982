/*
 * Runs the rooms screen as a chain of requests and replies. OnCreate asks for the blind levels;
 * their arrival fills the upper list and requests the tables of the first level, whose arrival
 * fills the second list. Clicks and keys meet in ChooseLevel and ChooseTable, which mark the cell
 * and send the next request. StepTable differs in that it moves the selection without sending
 * anything, under a short lock that keeps its animations apart.
 */
#include "app/dezhou/lobby/room/VorlaDZRoom.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/marquee/MarqueeDZ.h"
#include "app/dezhou/lobby/room/RoomCellsDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

namespace Code = VorlaCommand;

constexpr Seconds SCROLL_TIME = 0.25;
constexpr int TICKER_Z = 1;

}  // namespace

// `hall` must hold a function, because the Back key calls it without a check.
VorlaDZRoom::VorlaDZRoom(VorlaModuleMgr& moduleMgr, std::function<void()> hall)
    : VorlaModuleLayer(moduleMgr), _fun(std::move(hall)) {}

void VorlaDZRoom::OnCreate() {
  const auto layout = AddLayout("dezhou/csb_dz_room.csb");
  BindCloseButton(*layout, "Button_back");
  _goldText = layout->find<Label>("Text_gold");
  ShowGold();
  _arrowUpSprite = layout->find("Sprite_arrow_up");
  _arrowDownSprite = layout->find("Sprite_arrow_down");
  _arrowUpSprite->setVisible(false);
  _arrowDownSprite->setVisible(false);

  _optionsListView = VorlaMyListView::Replace(layout->find<ListView>("List_options"), Wrap::Stop);
  _optionsListView->SetCellClickCallBack([this](int index) { ChooseLevel(index); });
  _roomListView = VorlaMyListView::Replace(layout->find<ListView>("List_rooms"), Wrap::Stop);
  _roomListView->SetCellClickCallBack([this](int index) { ChooseTable(index); });

  // The lists already exist and the listeners are in place before the first request goes out, so
  // the reply has somewhere to land.
  AddCustomEvent(*this, VorlaEvent::DZ_ROOM_OPTIONS,
                 [this](const std::vector<RoomOptionDZ>& levels) { ReloadLevels(levels); });
  AddCustomEvent(*this, VorlaEvent::DZ_GET_ROOM_LIST,
                 [this](const std::vector<RoomListRowDZ>& tables) { ReloadTables(tables); });
  // A table refused for want of gold says so here too, rather than nothing at all.
  AddCustomEvent(*this, vorla::VorlaEvent::GOLD_NOT_ENOUGH,
                 [] { OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH); });
  G_GameNetworker->SendMsg(Code::DZ_ROOM_OPTIONS);
}

void VorlaDZRoom::OnShow() {
  // The drawing in OnCreate counts as the first of GOLD_TIMES, so this adds six more, at 1 to 6
  // seconds, to pick up a balance that changes shortly after the screen appears.
  for (int time = 1; time < GOLD_TIMES; ++time) {
    after(GOLD_PERIOD * time, [this] { ShowGold(); });
  }
  _marquee = addChild(create<MarqueeDZ>(), TICKER_Z);
  _marquee->setPosition(MarqueeDZ::PLACE);
}

bool VorlaDZRoom::OnTouchBegan(const Touch& touch) {
  // The strip is the screen's, shown or not: a tap on it follows the moving notice.
  if (_marquee && _marquee->Contains(touch.location)) _marquee->ChangeTable();
  // The touch goes on to the layer even when the ticker has used it.
  return VorlaModuleLayer::OnTouchBegan(touch);
}

void VorlaDZRoom::ShowGold() {
  _goldText->setText(GetConversionAmount(GetDZData().GetGold()));
}

void VorlaDZRoom::ReloadLevels(const std::vector<RoomOptionDZ>& levels) {
  _optionsListView->removeAllItems();
  for (int index = 0; const auto& level : levels) {
    _optionsListView->addItem(create<VorlaDZRoomOptionsCell>(index++, level));
  }
  _optionsListView->setHighlighted(true);
  // The tables of the first level are fetched without a choice by the player. With no levels
  // nothing is requested, and the table list stays as it was.
  if (!levels.empty()) {
    G_GameNetworker->SendMsg(Code::DZ_GET_ROOM_LIST,
                             Json::object({{"option_id", levels.front().option_id.ToJson()}}));
  }
}

void VorlaDZRoom::ReloadTables(const std::vector<RoomListRowDZ>& tables) {
  _roomListView->removeAllItems();
  for (int index = 0; const auto& table : tables) {
    const auto row = _roomListView->addItem(create<VorlaDZRoomListCell>(index, table));
    // Rows 0 to 5 start 0.05 seconds apart, so the last of them sets off at 0.25 seconds; later
    // rows are simply in place.
    if (index < FLYING_ROWS) row->FlyIn(ROW_STAGGER * index);
    ++index;
  }
  _roomListView->SetCurSelectedCellIndex(0);
  _roomListView->jumpToItem(0);
  _roomListView->setHighlighted(true);
  CheckCanUpOrDown();
}

void VorlaDZRoom::StepLevel(KeyName key) {
  if (_optionsListView->ScrollOneStep(key))
    ChooseLevel(_optionsListView->GetCurSelectedCellIndex());
}

// Also reached from StepLevel, where the index is already selected. The old tables stay on screen
// until the reply reaches ReloadTables.
void VorlaDZRoom::ChooseLevel(int index) {
  const auto cell = _optionsListView->item<VorlaDZRoomOptionsCell>(index);
  if (!cell) return;
  _optionsListView->SetCurSelectedCellIndex(index);
  _optionsListView->setHighlighted(true);
  AudioDZ::playEffect(AudioDZ::Effect::click);
  G_GameNetworker->SendMsg(Code::DZ_GET_ROOM_LIST,
                           Json::object({{"option_id", cell->GetData().option_id.ToJson()}}));
}

void VorlaDZRoom::StepTable(KeyName key) {
  if (_lock) return;
  const int before = _roomListView->GetCurSelectedCellIndex();
  const int count = _roomListView->itemCount();
  const bool up = key == KeyName::Up;
  // Nothing may happen at either end of the list: past this point the lock is taken and two rows
  // are animated, which needs a real move from `before` to `now`.
  if (count == 0 || (up && before <= 0) || (!up && before >= count - 1)) return;
  AudioDZ::playEffect(AudioDZ::Effect::click);
  _lock = true;
  _roomListView->ScrollOneStep(key);
  CheckCanUpOrDown();
  const int now = _roomListView->GetCurSelectedCellIndex();
  if (const auto gained = _roomListView->item<VorlaDZRoomListCell>(now))
    gained->PlayChange(true, up);
  if (const auto lost = _roomListView->item<VorlaDZRoomListCell>(before))
    lost->PlayChange(false, up);
  // The lock of 0.2 seconds outlasts both flashes, 0.17 for the row gained and 0.1 for the row
  // lost, so two steps never overlap in their animations.
  after(STEP_LOCK, [this] { _lock = false; });
}

void VorlaDZRoom::OnKeypadConfirm() {
  ChooseTable(_roomListView->GetCurSelectedCellIndex());
}

// Serves the click and the OK key alike. An index without a row, as in an empty list, sends
// nothing.
void VorlaDZRoom::ChooseTable(int index) {
  const auto row = _roomListView->item<VorlaDZRoomListCell>(index);
  if (!row) return;
  _roomListView->SetCurSelectedCellIndex(index);
  _roomListView->setHighlighted(true);
  AudioDZ::playEffect(AudioDZ::Effect::click);
  G_GameNetworker->SendMsg(Code::DZ_GOTO_ROOM,
                           Json::object({{"tableId", row->GetData().table_id.ToJson()}}));
}

void VorlaDZRoom::OnKeypadBack() {
  _fun();
}

// The arrows appear when at least three rows lie above or below the selected one. With 10 tables,
// up shows from index 3 on and down shows up to index 6; with 3 tables neither shows.
void VorlaDZRoom::CheckCanUpOrDown() {
  const int index = _roomListView->GetCurSelectedCellIndex();
  const int count = _roomListView->itemCount();
  _arrowUpSprite->setVisible(index >= 3);
  _arrowDownSprite->setVisible(index <= count - 4);
}

}  // namespace vorla::dz
