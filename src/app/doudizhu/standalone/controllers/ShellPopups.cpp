/*
 * Fills the hall's popups from JSON or from shared models when they are created. Each page's
 * `OnCreate` calls `ShellPopup::OnCreate` first, for the title and the close button, and then sets
 * its own labels and tiles. Tiles are named from 1 in the layouts while the JSON lists count from
 * 0, and a list shorter than its tiles leaves the rest hidden or blank.
 */
#include "app/doudizhu/standalone/controllers/ShellPopups.h"

#include <fmt/format.h>

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

ShellPopup::ShellPopup(std::string_view layout, std::string_view title)
    : Popup(layout), _title(title) {}

// Needs a "labelTitle" and a "btnClose" in every layout that a derived page names.
void ShellPopup::OnCreate() {
  find<Label>("labelTitle")->setText(_title);
  find<Widget>("btnClose")->onClick([this] { close(); });
}

bool ShellPopup::onKeypadBack() {
  AudioHelper::playEffect("ok");
  press(find("btnClose"));
  return true;
}

InfoAndMailController::InfoAndMailController(std::string_view kind,
                                             PlayerDetailController* /*playerDetail*/,
                                             Node* /*scene*/)
    : ShellPopup("ccb/InfoAndMail", kind == "mail" ? "邮件" : "个人信息"), _kind(kind) {}

void InfoAndMailController::OnCreate() {
  ShellPopup::OnCreate();
  find<Label>("labelBody")->setText(G_PlayerDetailModel->nickname);
  updateMailNum();
}

// Reads the count from the model at each call, so call it again after the count changes.
void InfoAndMailController::updateMailNum() {
  find<Label>("labelNote")->setText(fmt::format("未读邮件 {}", G_PlayerDetailModel->mailUnread));
}

ActivityBarController::ActivityBarController(Node* /*scene*/, Json data)
    : ShellPopup("ccb/ActivityBar", "活动"), _data(std::move(data)) {}

void ActivityBarController::OnCreate() {
  ShellPopup::OnCreate();
  showEntries();
}

std::vector<Json> ActivityBarController::shown() const {
  // A list that came with the bar wins even when it is empty; the kept lists are not used then.
  if (_data.has("list")) return _data["list"].items();
  std::vector<Json> entries = G_ShellState->ActivityData.entries();
  const std::vector<Json>& announcements = G_ShellState->AnnouncementData.entries();
  // Announcements follow activities and only the first four entries have rows, so three activities
  // and two announcements show just one announcement.
  entries.insert(entries.end(), announcements.begin(), announcements.end());
  return entries;
}

void ActivityBarController::refreshTableView() {
  ++_refreshes;
  showEntries();
}

void ActivityBarController::showEntries() {
  const std::vector<Json> entries = shown();
  for (int row = 1; row <= ROWS; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    const std::string name = std::to_string(row);
    // A row with no entry is hidden and keeps its old title, which is set again before the row is
    // next shown.
    find("activity" + name)->setVisible(index < entries.size());
    if (index < entries.size()) {
      find<Label>("activityTitle" + name)->setText(entries[index]["title"].textOr());
    }
  }
  find<Label>("labelNote")->setText(entries.empty() ? "暂无活动" : "");
}

namespace {

std::string_view prizePicture(std::string_view kind) {
  if (kind == "ticket") return "#prize_ticket.png";
  if (kind == "gift") return "#prize_gift.png";
  // Any other kind, and a missing one, gets the coin.
  return "#prize_coin.png";
}

}  // namespace

void LuckyDrawController::OnCreate() {
  ShellPopup::OnCreate();
  const std::vector<Json> prizes = data["prizes"].items();
  for (int slot = 1; slot <= PRIZES; ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    const std::string name = std::to_string(slot);
    find("prize" + name)->setVisible(index < prizes.size());
    // With two prizes, tiles 3 and 4 stay hidden and their pictures and names are not touched.
    if (index >= prizes.size()) continue;
    find<Sprite>("prizePicture" + name)->setPicture(prizePicture(prizes[index]["kind"].textOr()));
    find<Label>("prizeName" + name)->setText(prizes[index]["name"].textOr());
  }
  find<Label>("labelNote")->setText(fmt::format("今日剩余抽奖 {} 次", data["times"].integerOr(0)));
}

void LoginRewardController::OnCreate() {
  ShellPopup::OnCreate();
  const std::vector<Json> days = data["days"].items();
  // Counts from 1. If it is missing, 0 matches no tile, so no day is marked as today's or taken
  // and the note is blank.
  const std::int64_t today = data["today"].integerOr(0);
  for (int day = 1; day <= DAYS; ++day) {
    const auto index = static_cast<std::size_t>(day - 1);
    const std::string name = std::to_string(day);
    find<Label>("dayReward" + name)->setText(index < days.size() ? days[index].textOr() : "");
    find<Sprite>("dayTile" + name)
        ->setPicture(day == today ? "#prizedown_today.png" : "#prizedown_day.png");
    // With `today` at 3, days 1 and 2 show as taken, tile 3 has today's picture, and 4 to 7 are
    // plain.
    find("dayTaken" + name)->setVisible(day < today);
  }
  find<Label>("labelNote")->setText(today > 0 ? fmt::format("已连续登录 {} 天", today) : "");
}

}  // namespace vorla::ddz
