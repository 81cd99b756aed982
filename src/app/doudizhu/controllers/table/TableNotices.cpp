/*
 * Handles what the server sends beside the play: notices, talk, free coins, contest rewards, gifts
 * and mail. Notices wait in G_NoticeQueues until a timer passes them to the notice box one at a
 * time, while the other replies are handled as they arrive. Replies about coins, props and mail
 * also update G_PlayerDetailModel, apart from the gifts of items, which are just shown.
 */
#include "app/doudizhu/controllers/table/TableNotices.h"

#include <fmt/core.h>

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/controllers/strips/NoticeBoxController.h"
#include "app/doudizhu/models/NoticeQueues.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/views/PrizeNotification.h"

namespace vorla::ddz {
namespace {

constexpr Seconds NOTICE_CHECK_PERIOD = 1;
constexpr Vec2 PRIZE_ABOVE_MENU{0, 70};

}  // namespace

TableNotices::TableNotices(Table& table)
    : _table(table),
      _noticeBox(
          table.layout->addChild(create<NoticeBoxController>(), AppConfig::PokerScrambleZOrder)) {
  _noticeBox->setPosition(table.placeOf("noticePlaceholder"));
  // The queue is polled once a second, so a notice can wait up to a second even when the box is
  // free.
  table.layout->every(NOTICE_CHECK_PERIOD, [this] { showNextNotice(); });

  using namespace Events::Network;
  table.onReply(Events::Network::Notice,
                [](const TableNotice& notice) { G_NoticeQueues->add(notice); });
  table.onSeatedReply(SayToTableInfo,
                      [this](const TableTalk& talk) { handleSayToTableInfo(talk); });
  listenForPrizes();
}

void TableNotices::listenForPrizes() {
  using namespace Events::Network;
  _table.onReply(SendCoinsFree, handleSendCoinsFree);
  _table.onReply(ContestFormalEnd, [](const ContestNotice& notice) { showAlert(notice.error); });
  for (const auto& event : {SendContestReward, SendContestWeekReward}) {
    _table.onReply(event, handleSendContestReward);
  }
  for (const auto& event : {GetPersonalItems, GetPublicItems}) {
    _table.onReply(event, [this](const PropsGiftInfo& item) { handleGetItems(item); });
  }
  _table.onReply(GetNewMailResult, [](const NewMail& mail) {
    // A failed reply leaves the known unread state as it was.
    if (mail.ok) G_PlayerDetailModel->mailUnread = mail.mail_unread;
  });
}

void TableNotices::showAlert(std::string_view text, bool topmost) {
  openPopup<GeneralPurposeAlertController>(
      {.name = GeneralPurposeAlertController::NAME, .topmost = topmost, .nooverlay = true},
      TABLE_TIP_TITLE, text);
}

void TableNotices::showPrize(const PropsGiftInfo& prize) const {
  // The error field holds the text to display for a successful gift too, which is why it is read
  // here.
  const std::string text = prize.error + (prize.type == GiftType::Mail ? "(请前往邮箱领取)" : "");
  auto notification = create<PrizeNotification>(text);
  notification->setPosition(_table.placeOf("menuPlaceholder") + PRIZE_ABOVE_MENU);
  _table.layout->addChild(std::move(notification), AppConfig::VirtualKeypadZOrder);
}

void TableNotices::showNextNotice() {
  // A notice is taken from the queue only when the box is free, so one that cannot be shown yet
  // stays queued.
  if (_noticeBox->noticeState()) return;
  if (const auto notice = G_NoticeQueues->take()) {
    _noticeBox->refreshUI(notice->msg, notice->isSystem);
  }
}

void TableNotices::handleSayToTableInfo(const TableTalk& talk) {
  const TableSeat& seat = _table.seat(talk.sayId);
  // The player's own phrase is dropped while _myTalk still holds a bubble. Opponents have no such
  // limit.
  if (!seat.view() || (seat.isMe() && _myTalk)) return;
  // Talk that is retold while the table catches up shows its bubble without the sound.
  if (!_table.isCatchingUp()) AudioHelper::playTalk(seat.player, talk.word);
  const auto bubble = _table.effects->showTalk(*seat.view(), talk.word);
  if (seat.isMe()) _myTalk = bubble;
}

void TableNotices::handleSendCoinsFree(const FreeCoins& gift) {
  if (gift.sendCoins <= 0) return;
  // This reply brings an amount to add: 400 coins and a gift of 1000 make 1400. A contest reward
  // brings the new total instead.
  G_PlayerDetailModel->coin += gift.sendCoins;
  showAlert(fmt::format("您身上的乐豆已不足1000，系统第{}次\n（每天{}次）免费送您{}乐豆",
                        gift.sendCoinsTimesToday, gift.sendCoinsTimes, gift.sendCoins));
}

void TableNotices::handleSendContestReward(const ContestReward& reward) {
  if (reward.ok) {
    // A reward without a coin total keeps the present coins, whereas the props are replaced either
    // way.
    G_PlayerDetailModel->coin = reward.coins.value_or(G_PlayerDetailModel->coin);
    G_PlayerDetailModel->propDress = reward.props;
  }
  showAlert(reward.error);
}

void TableNotices::handleGetItems(const PropsGiftInfo& item) const {
  // A refusal needs the player's attention and gets an alert; a gift passes by as a line above the
  // menu.
  item.ok ? showPrize(item) : showAlert(item.error, /*topmost=*/false);
}

}  // namespace vorla::ddz
