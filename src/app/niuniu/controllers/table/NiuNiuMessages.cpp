#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {
namespace {

constexpr Seconds REAPPLY_DELAY = 4;
constexpr Seconds QUEUE_LOCK = 0.5;
constexpr int REAPPLY_TAG = 17'001;

}  // namespace

void NiuNiuController::TakeConfigs(const NiuNiuConfigs& configs, bool atEntry) {
  round.TakeConfigs(configs, atEntry);
  queue.config_candidate_options = configs.config_candidate_options;
  if (!atEntry) return;
  chipButtons->TakeGears(configs.wager_gear.value_or(std::vector<WagerGear>{}));
}

void NiuNiuController::LayDesk(const AreaMap& positions) {
  removeAllBet();
  for (int area = 1; area <= AREA_COUNT; ++area) {
    setDesktopBet(area, positions[area - 1].value_or(0));
  }
}

void NiuNiuController::handleNiuNiu_Enter(const NiuNiuEnterInfo& info) {
  hidePuttedInfo();
  showTexts(info.texts);
  if (info.bet) {
    myCoin = *info.bet;
    desk.goldAtStart = *info.bet;
  }
  nickName = info.nickname.value_or("");
  if (info.player_num) setOnLineCount(*info.player_num);
  if (info.player_id) myId = *info.player_id;
  if (info.picture) myHeadPicture = *info.picture;
  if (info.picture2) myHeadPicture2 = *info.picture2;
  if (info.limit_gold) desk.limitGold = *info.limit_gold;
  seats.seat_info = info.seat_info;
  updateMyInfo();
  if (info.handful_cards) {
    setState(NiuNiuTableState::MidRound);
    handful_cards = info.handful_cards;
    showPushCards(*handful_cards);
    setMenuIndex(1);
  }
  if (info.positions) LayDesk(*info.positions);
  // The betting time left belongs to the round that is betting now, not to a later one.
  if (info.wager_cd && !info.handful_cards) round.TakeEntryBettingTime(*info.wager_cd);
  queue.bankerIsMe = info.bankerIsMe;
  queue.isInCandidateList = false;
  seats.TakeSitDownFloor(info.configs);
  if (info.configs) TakeConfigs(*info.configs, true);
  if (info.handful_cards && info.yet_start_time) {
    const int left = round.LeftOfRound(*info.yet_start_time);
    if (left > 1) {
      clock->setCountdown(left);
      showTip("正在等待下一局", 90, TIP_WAITING);
      ShowChipTip(false);
    }
  }
  queue.banker = info.banker;
  if (info.banker) {
    queue.TakeBanker(*info.banker);
    updateBanker();
  }
  if (info.investments) {
    for (int area = 1; area <= AREA_COUNT; ++area) {
      const std::int64_t amount = (*info.investments)[area - 1].value_or(0);
      desk.myInvestment[area - 1] = amount;
      SetPutted(area, amount, amount != 0);
      if (amount != 0) desk.cannotClearBet = true;
    }
  }
  queue.isInCandidateList = info.is_in_candidates;
  setBankerButton();
  setBankerRound();
  updateDesktopBet();
  if (IsPhone()) {
    setAmountInfo();
    setContinueBet();
    setTopPlayer();
  }
}

void NiuNiuController::handleNiuNiu_ReLogin() {
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_ReConnect);
}

void NiuNiuController::handleNiuNiu_ReConnectResult(const NiuNiuReConnectInfo& info) {
  ShowTips("连接已恢复");
  showError(info.texts);
  if (info.banker) {
    queue.TakeBanker(*info.banker);
    updateBanker();
  }
  queue.bankerIsMe = info.bankerIsMe;
  if (info.bet) setMyBet(*info.bet);
  if (info.configs) TakeConfigs(*info.configs, false);
  if (info.handful_cards) {
    handful_cards = info.handful_cards;
    showPushCards(*handful_cards);
    setMenuIndex(1);
    showTip("请耐心等待下一轮", 30, TIP_WAITING);
  }
  queue.isInCandidateList = info.is_in_candidates;
  if (info.positions) LayDesk(*info.positions);
  if (info.investments) {
    for (int area = 1; area <= AREA_COUNT; ++area) {
      desk.myInvestment[area - 1] = (*info.investments)[area - 1].value_or(0);
      SetPutted(area, desk.myInvestment[area - 1], std::nullopt);
    }
  }
  setBankerButton();
  setBankerRound();
}

void NiuNiuController::handleNiuNiu_Exit(const ReplyTexts& texts) {
  if (!texts.error.empty() || !texts.msg.empty()) return showTexts(texts);
  _close();
}

void NiuNiuController::handleNiuNiu_NewGame(const NewGamePush& push) {
  showTexts(push.texts);
  if (push.banker_bet) {
    if (queue.banker) queue.banker->bet = *push.banker_bet;
    _layout->find<Label>("tb_banker_gold")->setText(fmt::format("{}", *push.banker_bet));
  }
  if (push.my_bet) setMyBet(*push.my_bet);
  queue.bankerRound = push.banker_round.value_or(0);
  setBankerRound();
  removeAllCards();
  removeAllBet();
  hidePuttedInfo();
  setState(NiuNiuTableState::Wager);
}

void NiuNiuController::handleNiuNiu_Wager(const WagerReply& reply) {
  lock = false;
  if (!reply.texts.error.empty()) return ShowTips(reply.texts.error);
  if (!reply.texts.msg.empty()) ShowTips(reply.texts.msg);
  if (reply.bet) {
    setMyBet(*reply.bet);
    if (reply.num > 0 && reply.position) {
      const int area = *reply.position;
      createDesktopBet({.area = area,
                        .newTotal = desk.desktopBet[area - 1] + reply.num,
                        .from = MY_SPOT,
                        .sound = std::string(AudioHelper::MY_BET)});
    }
    if (IsPhone()) _layout->find("p_amount/sp_amount6")->setOpacity(255);
  }
  if (reply.investment && reply.position) {
    const int area = *reply.position;
    desk.myInvestment[area - 1] = *reply.investment;
    _layout->find(fmt::format("sp_noBet{}", area))->setVisible(false);
    SetPutted(area, *reply.investment, true);
  }
  updateCanBet();
  if (IsPhone() && _chipTip && _chipTip->isVisible()) {
    ShowChipTip(false);
    showChipTip = false;
  }
}

void NiuNiuController::handleNiuNiu_B_Wagered_seat(const WageredSeatPush& push) {
  if (!IsPhone() || !push.seat_id || !push.position) return;
  TopSeat& seat = (*topSeats)[*push.seat_id];
  if (!seat.beSeated) return;
  if (push.bet) seat.tb_gold_player->setText(SeatAmount(*push.bet));
  const bool isBanker = queue.banker && queue.banker->id == seat.player_id;
  if (push.num > 0 && !IsMe(seat.player_id) && !isBanker) {
    const int area = *push.position;
    createDesktopBet({.area = area,
                      .newTotal = desk.desktopBet[area - 1] + push.num,
                      .from = *push.seat_id,
                      .sound = std::string(AudioHelper::OTHER_BET)});
  }
  if (IsMe(seat.player_id) && push.bet) setMyBet(*push.bet);
}

void NiuNiuController::handleNiuNiu_B_BetChanged(const BetChangedPush& push) {
  if (round.ignoresRoundPushes()) return;
  showError(push.texts);
  if (round.state() != NiuNiuTableState::Wager) setState(NiuNiuTableState::Wager);
  // The totals are the desk's whole: the latest of a burst carries the rises of those before it.
  deskPacer.request([this, push] { FlyDeskTotals(push); });
}

void NiuNiuController::FlyDeskTotals(const BetChangedPush& push) {
  if (push.deposits) {
    chips->BeginBatch(std::string(AudioHelper::OTHER_BET), 1000);
    for (int area = 1; area <= AREA_COUNT; ++area) {
      const auto total = (*push.deposits)[area - 1];
      if (!total) continue;
      createDesktopBet({.area = area,
                        .newTotal = *total,
                        .from = CROWD_SPOT,
                        .mostChips = push.maxbet,
                        .inBatch = true});
    }
    chips->EndBatch();
  }
  if (!queue.bankerIsMe) updateCanBet();
}

void NiuNiuController::handleNiuNiu_B_PushCards(const PushCardsPush& push) {
  if (round.ignoresRoundPushes()) return;
  showError(push.texts);
  if (push.handful_cards) {
    handful_cards = push.handful_cards;
    setState(NiuNiuTableState::PushCard);
    // A deal that comes while another plays takes its place.
    dealPacer.request([this] {
      if (round.state() == NiuNiuTableState::PushCard && handful_cards)
        setPushCards(*handful_cards);
    });
    setMenuIndex(1);
  }
  clock->setCountdown(round.timing().count_card_cd);
}

void NiuNiuController::handleNiuNiu_DesktopInfo(const PushCardsPush& push) {
  if (push.handful_cards) showPushCards(*push.handful_cards);
}

void NiuNiuController::handleNiuNiu_B_Account(const NiuNiuAccount& account) {
  if (round.ignoresRoundPushes()) return;
  showError(account.texts);
  account_mybet =
      account.bet ? std::optional(std::max<std::int64_t>(*account.bet, 0)) : std::nullopt;
  account_bankerbet = account.banker_bet;
  subTotal = account.subtotal;
  if (account.banker_round) {
    queue.bankerRound = *account.banker_round;
    setBankerRound();
  }
  queue.isInCandidateList = account.is_in_candidates;
  sitdown_player_data = account.sitdown_player_data;
  accountData = account;
  setState(NiuNiuTableState::Account);
  setBankerButton();
  clock->setCountdown(round.timing().account_new_cd);
}

void NiuNiuController::handAccountClosed() {
  if (replacingBoard) return;
  removeAllTop_Account_Ani();
  accountController = {};
  if (round.state() == NiuNiuTableState::Account) setState(NiuNiuTableState::WaitNextround);
  showTip("休息一下...", 90, TIP_WAITING, true);
}

void NiuNiuController::handleNiuNiu_B_ChangeBanker(const ChangeBankerPush& push) {
  showError(push.texts);
  queue.bankerRound = 0;
  if (push.banker) {
    queue.ChangeBanker(*push.banker);
    updateBanker();
    setBankerButton();
  }
  setBankerRound();
}

void NiuNiuController::EndOfBanking() {
  const auto text = queue.TakeEndOfBanking();
  if (!text) return;
  after(
      REAPPLY_DELAY, [this, text = *text] { showPopTip(TYPE_FORCEUNBANKER, text); }, REAPPLY_TAG);
}

void NiuNiuController::handleNiuNiu_B_UnBanker(const UnBankerPush& push) {
  showError(push.texts);
  if (push.bet) setMyBet(*push.bet);
  EndOfBanking();
  queue.LeaveBanking();
  setBankerButton();
}

void NiuNiuController::handleNiuNiu_Banker_Quit(const BankerQuitReply& reply) {
  if (!reply.texts.error.empty() || !reply.texts.msg.empty()) {
    showTexts(reply.texts);
  } else {
    queue.isInCandidateList = false;
    setBankerButton();
  }
  if (reply.bet) setMyBet(*reply.bet);
  if (reply.force) {
    EndOfBanking();
    queue.bankerIsMe = false;
    setBankerButton();
  }
}

void NiuNiuController::handleNiuNiu_Banker_Apply(const BankerApplyReply& reply) {
  if (reply.bet) setMyBet(*reply.bet);
  if (!reply.texts.error.empty() || !reply.texts.msg.empty()) return showTexts(reply.texts);
  queue.isInCandidateList = reply.beTheCandidate;
  setBankerButton();
}

void NiuNiuController::handleNiuNiu_Candidate(const CandidateReply& reply) {
  if (lock) return;
  lock = true;
  if (!reply.texts.error.empty() || !reply.texts.msg.empty()) {
    showTexts(reply.texts);
  } else {
    OpenBox(NNBox::BANKER, BankerQueue{.options = queue.config_candidate_options,
                                       .candidates = reply.candidates,
                                       .banker = queue.banker,
                                       .gold = myCoin,
                                       .inQueue = queue.isInCandidateList,
                                       .myId = myId});
  }
  after(QUEUE_LOCK, [this] { lock = false; });
}

void NiuNiuController::handleNiuNiu_History(const HistoryReply& reply) {
  showError(reply.texts);
  if (reply.histories) OpenBox(NNBox::HISTORY, *reply.histories);
  lock = false;
}

void NiuNiuController::handleNiuNiu_Online(const OnlinePush& push) {
  showTexts(push.texts);
  if (push.player_num) setOnLineCount(*push.player_num);
}

void NiuNiuController::handleNiuNiu_UpdateSeat(const UpdateSeatPush& push) {
  if (!IsPhone()) return;
  seats.seat_info = push.seat_info;
  setTopPlayer();
}

void NiuNiuController::handleNiuNiu_countdown(const CountdownPush& push) {
  if (!push.texts.msg.empty()) ShowTips(push.texts.msg);
  if (push.send_card_cd) clock->setCountdown(*push.send_card_cd);
}

void NiuNiuController::handleNiuNiu_GoldChanged() {
  if (round.state() == NiuNiuTableState::Account) return;
  setMyBet(G_VorlaAllData->GetUserData().GetGold());
}

void NiuNiuController::handleRefusal() {
  lock = false;
  showPopTip(TYPE_GOTOSHOP, "您的金币不足", 0, myCoin);
}

}  // namespace vorla::nn
