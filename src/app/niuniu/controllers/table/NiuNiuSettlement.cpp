/*
 * Plays the settlement and writes the banker's and the player's details. Losing chips are
 * collected first, then the banker pays onto the winning areas, then the winnings are handed out,
 * and at last the board opens. Between these stages WhenChipsRest holds the next one back until no
 * chip moves. The later stages check that the round is still in Account, because it can move on
 * while they wait. Balances are written when the board opens, after the chips have come to rest.
 */
#include <utility>

#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr Seconds POLL = 0.1;
constexpr int POLL_TAG = 17'030;
constexpr int PAYOUT_CHIPS = 50;

// Hands are indexed by the area itself and amounts by area - 1: area 2 is hand 2 but amount 1.
// Without hands no area has won.
bool Won(const std::optional<Hands>& hands, int area) {
  return hands && (*hands)[static_cast<std::size_t>(area)].win;
}

}  // namespace

// Runs next at once if nothing moves, else looks again every 0.1 seconds: chips that rest after
// 0.25 seconds are noticed at about 0.3. The step is taken by value, so stopping the action that
// holds the earlier copy cannot destroy it.
void NiuNiuController::WhenChipsRest(std::function<void()> next) {
  // One wait at a time: a settlement that comes while the last one's chips move takes its place.
  stopAction(POLL_TAG);
  if (!chips->hasBetRunning()) return next();
  after(
      POLL, [this, next = std::move(next)] { WhenChipsRest(next); }, POLL_TAG);
}

void NiuNiuController::doAccount_step1() {
  chips->ResetMovedCount();
  chips->DropHiddenChips();
  const bool taken =
      handful_cards && chips->CollectLosing([this](int area) { return Won(handful_cards, area); });
  // With no hands, or nothing to collect, there is no movement to wait for.
  if (!taken) return doAccount_step2();
  WhenChipsRest([this] { doAccount_step2(); });
}

void NiuNiuController::doAccount_step2() {
  if (round.state() != NiuNiuTableState::Account) return;
  if (!handful_cards) return doAccount_step3();
  for (int area = 1; area <= AREA_COUNT; ++area) {
    // Losing areas are forgotten before the payout, so that only winning areas still hold chips.
    if (!Won(handful_cards, area)) chips->ForgetArea(area);
  }
  // Compared after the batch to see whether the banker threw any chips; if not, the next step
  // follows directly.
  const int before = chips->MovedCount();
  chips->BeginBatch(std::string(AudioHelper::BET_GETTED), 1);
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (!Won(handful_cards, area)) continue;
    createDesktopBet({.area = area,
                      .newTotal = desk.desktopBet[area - 1] + subTotal[area - 1].value_or(0),
                      .from = BANKER_SPOT,
                      .mostChips = PAYOUT_CHIPS,
                      .keepTotal = true,
                      .inBatch = true});
  }
  chips->EndBatch();
  if (chips->MovedCount() == before) return doAccount_step3();
  WhenChipsRest([this] { doAccount_step3(); });
}

// Lists the seated players who won on an area, for HandOut. The banker is left out, and so is this
// player, whose stake HandOut receives as an argument of its own. Off the phone the list is empty.
std::vector<SeatStake> NiuNiuController::SeatStakesOn(int area) const {
  std::vector<SeatStake> seats;
  if (!IsPhone() || !sitdown_player_data) return seats;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    // Results are indexed from 0 and top seats by seat number.
    const auto& result = (*sitdown_player_data)[seat - 1];
    const TopSeat& top = (*topSeats)[seat];
    const bool isBanker = queue.banker && queue.banker->id == top.player_id;
    if (!result || !top.beSeated || isBanker || IsMe(top.player_id)) continue;
    const std::int64_t won = result->profit_position[static_cast<std::size_t>(area - 1)];
    if (won > 0) seats.push_back({seat, won});
  }
  return seats;
}

void NiuNiuController::doAccount_step3() {
  if (round.state() != NiuNiuTableState::Account) return;
  if (IsPhone() && sitdown_player_data) after(0.8, [this] { ShowSeatResults(); });
  std::optional<double> smallest;
  for (int area = 1; area <= AREA_COUNT && handful_cards; ++area) {
    if (!Won(handful_cards, area)) continue;
    const auto step = chips->HandOut(area, desk.desktopBet[area - 1], desk.myInvestment[area - 1],
                                     SeatStakesOn(area));
    // Keeps the shortest time returned: 0.4, none and 0.2 give 0.2, and the sound plays after 0.95
    // seconds. With no value at all there is no sound.
    if (step) smallest = std::min(smallest.value_or(*step), *step);
  }
  if (smallest) after(*smallest + 0.75, [this] { playEffect(AudioHelper::BET_GETTED); });
  WhenChipsRest([this] { showAccountController(); });
}

// Goes through the pacer, so several settlements in a burst open one board, with the latest data.
void NiuNiuController::showAccountController() {
  boardPacer.request([this] { OpenAccountBoard(); });
}

void NiuNiuController::OpenAccountBoard() {
  // Runs a frame or more after the request, so the state and the account are checked again.
  if (round.state() != NiuNiuTableState::Account || !accountData) return;
  if (account_mybet) setMyBet(*account_mybet);
  if (account_bankerbet) setBankerBet(*account_bankerbet);
  if (IsPhone() && sitdown_player_data) {
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
      const auto& result = (*sitdown_player_data)[seat - 1];
      TopSeat& top = (*topSeats)[seat];
      // This player's own seat is skipped because setMyBet writes it.
      if (!result || !result->free_gold || !top.beSeated || IsMe(top.player_id)) continue;
      top.tb_gold_player->setText(SeatAmount(*result->free_gold));
    }
  }
  // One board at a time: a new settlement's takes the place of the last.
  if (accountController) {
    // Up only while the old board closes, so that this closing can be told from one that ends the
    // settlement.
    replacingBoard = true;
    CloseBoxOfType(NNBox::ACCOUNT);
    replacingBoard = false;
  }
  accountController =
      OpenBox(NNBox::ACCOUNT,
              AccountBoard{.account = *accountData, .bankerIsMe = queue.bankerIsMe, .myId = myId});
}

void NiuNiuController::updateBanker() {
  if (!queue.banker) return;
  // A masked banker appears to others under name2 and without the first picture, but sees their
  // own details unmasked.
  const bool masked = queue.banker->masking && !IsMe(queue.banker->id);
  _layout->find<Label>("tb_banker_name")
      ->setText(masked ? queue.banker->name2 : queue.banker->name);
  _layout->find<Label>("tb_banker_gold")->setText(fmt::format("{}", queue.banker->bet));
  topSeats->setHeadImage(*_layout->find<Sprite>("sp_head_banker"),
                         masked ? std::string() : queue.banker->picture, queue.banker->picture2);
}

// Writes the new gold to the label, the queue and, on the phone, the seat where the banker sits,
// so the three agree.
void NiuNiuController::setBankerBet(std::int64_t gold) {
  _layout->find<Label>("tb_banker_gold")->setText(fmt::format("{}", gold));
  if (queue.banker) queue.banker->bet = gold;
  if (!IsPhone() || !queue.banker) return;
  for (TopSeat& top : topSeats->all()) {
    if (top.beSeated && top.player_id == queue.banker->id)
      top.tb_gold_player->setText(SeatAmount(gold));
  }
}

void NiuNiuController::setBankerButton() {
  // Being the banker is tested first and wins over standing in the candidate list.
  const char* picture = queue.bankerIsMe          ? "niuniu/images/sp_banker_wantdown.png"
                        : queue.isInCandidateList ? "niuniu/images/sp_banker_waitup.png"
                                                  : "niuniu/images/sp_banker_wantup.png";
  _layout->find<Sprite>("btn_banker_up/sp_bankerState")->setPicture(picture);
}

void NiuNiuController::setBankerRound() {
  const bool shown = queue.showsRound();
  _layout->find("sp_banker_round_bg")->setVisible(shown);
  if (shown) {
    _layout->find<DigitLabel>("sp_banker_round_bg/alb_banker_round")
        ->setText(fmt::format("{}", queue.bankerRound));
  }
}

void NiuNiuController::setOnLineCount(std::int64_t count) {
  _layout->find<Label>("sp_player8/tb_online")->setText(fmt::format("在线{}人", count));
}

// Stores the balance before redrawing, because updateMyInfo reads myCoin. On the phone the
// player's own seat and the amount display follow.
void NiuNiuController::setMyBet(std::int64_t gold) {
  myCoin = gold;
  _layout->find<Label>("tb_mygold")->setText(fmt::format("{}", gold));
  if (!IsPhone()) return;
  for (TopSeat& top : topSeats->all()) {
    if (top.beSeated && IsMe(top.player_id)) top.tb_gold_player->setText(SeatAmount(gold));
  }
  setAmountInfo();
}

void NiuNiuController::updateMyInfo() {
  _layout->find<Label>("tb_mygold")->setText(fmt::format("{}", myCoin));
  _layout->find<Label>("tb_myname")->setText(nickName);
  topSeats->setHeadImage(*_layout->find<Sprite>("sp_head_my"), myHeadPicture, myHeadPicture2);
}

}  // namespace vorla::nn
