/*
 * Lets the player pick one of the fixed phrases and sends it to the table. A click, the confirm
 * key, a spoken word and the `TalkContent` event all lead to `talkContent`, which sends the phrase
 * and closes the picker. Rows count from 1 in the layout's names and in `selectedIndex_`, and from
 * 0 in `AppConfig::TableContent`.
 */
#include "app/doudizhu/standalone/controllers/PokerTalkController.h"

#include <array>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

/// The table knows a said phrase by its text, so every phrase goes with the same number.
constexpr int WORD_ID = 1;
constexpr Seconds VOICE_CONFIRM_DELAY = 0.1;

/// The words that pick a row, from the first.
constexpr std::array<std::string_view, PokerTalkController::ROWS> VOICE_WORDS{
    "快点啊", "你的牌打的", "和你合作", "不要吵了", "怎么又断线了", "交个朋友吧", "再见了"};

// Joins kind and row into a layout name: "btnTalk" and 3 give "btnTalk3".
std::string rowName(std::string_view kind, int row) {
  return std::string(kind) + std::to_string(row);
}

}  // namespace

void PokerTalkController::OnCreate() {
  for (int row = 1; row <= ROWS; ++row) {
    find<Label>(rowName("labelTalk", row))
        ->setText(AppConfig::TableContent.at(static_cast<std::size_t>(row - 1)));
    find<Widget>(rowName("btnTalk", row))->onClick([this, row] { talkContent(row); });
  }
}

void PokerTalkController::onEnter() {
  Popup::onEnter();
  init();
  // The event counts from 0, so its index 0 says row 1.
  G_RPCProxy->addEventListener(*this, Events::Network::TalkContent,
                               [this](int index) { talkContent(index + 1); });
}

void PokerTalkController::init() {
  select(1);
}

// Shows the marker and button of one row and hides those of the others; confirm then presses the
// button left showing.
void PokerTalkController::select(int row) {
  selectedIndex_ = row;
  for (int each = 1; each <= ROWS; ++each) {
    find(rowName("talksel", each))->setVisible(each == row);
    find(rowName("btnTalk", each))->setVisible(each == row);
  }
}

void PokerTalkController::talkContent(int row) {
  // A row out of range, as an event's index may give, sends nothing and leaves the picker open.
  if (row < 1 || row > ROWS) return;
  G_RPCProxy->sendRequest(GameRPCService::sayToTable(
      WORD_ID, AppConfig::TableContent.at(static_cast<std::size_t>(row - 1))));
  close();
}

bool PokerTalkController::onKeypadUp() {
  if (selectedIndex_ > 1) select(selectedIndex_ - 1);
  return true;
}

bool PokerTalkController::onKeypadDown() {
  if (selectedIndex_ < ROWS) select(selectedIndex_ + 1);
  return true;
}

bool PokerTalkController::onKeypadBack() {
  close();
  return true;
}

bool PokerTalkController::onKeypadConfirm() {
  press(find(rowName("btnTalk", selectedIndex_)));
  return true;
}

bool PokerTalkController::onVoiceInput(std::string_view word) {
  clickForFocus();
  if (word == "返回") return onKeypadBack();
  const auto picked = std::ranges::find(VOICE_WORDS, word);
  // An unknown word changes nothing.
  if (picked == VOICE_WORDS.end()) return true;
  // "不要吵了" is at index 3, so it selects row 4.
  select(static_cast<int>(picked - VOICE_WORDS.begin()) + 1);
  // The row is read from `selectedIndex_` when the delay ends, so a key pressed meanwhile changes
  // what is said.
  after(VOICE_CONFIRM_DELAY, [this] { onKeypadConfirm(); });
  return true;
}

}  // namespace vorla::ddz
