/*
 * Lets the player start each hand at a coin table and shows what the opponents won or lost.
 * updateUI() puts up the selector that fits the state, and the selector's buttons lead to
 * wantStartGame(), which sends the request. _prepareSelector holds the one selector on show, and
 * whatever replaces it or leaves those states removes it first.
 */
#include "app/doudizhu/controllers/coins/PokerCoinLayerController.h"

#include <fmt/core.h>

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/aids/TolvekKeypadIntroController.h"
#include "app/doudizhu/controllers/ready/GameReadyNextSelectorController.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"

namespace vorla::ddz {
namespace {

constexpr Seconds INTRODUCTION_DELAY = 0.2;
constexpr Seconds AMOUNT_TIME = 4;
constexpr Color LOSS_COLOR = Color::hex(0xF1FCFF);

void showKeypadIntroduction() {
  using Intro = TolvekKeypadIntroController;
  openPopup<Intro>({.name = Intro::NAME, .topmost = true});
}

}  // namespace

PokerCoinLayerController::PokerCoinLayerController(TableProperties properties)
    : PokerLayerController(std::move(properties), COIN_STAKES) {
  // The player's own result is left out here, as only opponents get a floating amount.
  table().onSeatSettled([this](TableSeat& seat) {
    if (seat.opponent) showOpponentsResult(seat);
  });
}

void PokerCoinLayerController::onEnterTransitionFinish() {
  updateUI(table().model.getState());
  // The introduction opens only while nothing is stored under its key, and after a short delay
  // once the table has appeared.
  if (G_Storage->getInteger(AppConfig::KeypadIntroStorageKey) == 0) {
    after(INTRODUCTION_DELAY, showKeypadIntroduction);
  }
}

void PokerCoinLayerController::updateUI(TableState state) {
  PokerLayerController::updateUI(state);
  const auto start = [this](bool showCard) { wantStartGame(showCard); };
  if (state == TableState::prepare) {
    // Entering prepare again, as after a start that got no reply, puts up a fresh selector.
    showSelector(create<GameReadySelectorController>(start));
  } else if (state == TableState::waitingnextround) {
    showSelector(create<GameReadyNextSelectorController>(
        start, [this] { settlement().wantOpenBillingDetails(); }));
  } else {
    removeIfPresent(_prepareSelector);
  }
}

void PokerCoinLayerController::handleDisplayChangetable() {
  removeIfPresent(_prepareSelector);
  PokerLayerController::handleDisplayChangetable();
}

// Removes the old selector before adding the new one, so repeated calls with the same state don't
// stack them. It sits one level above the result amounts.
void PokerCoinLayerController::showSelector(Owned<Node> selector) {
  removeIfPresent(_prepareSelector);
  selector->setPosition(table().placeOf("bottomSendCardPlaceholder"));
  _prepareSelector = table().layout->addChild(std::move(selector), AppConfig::PopupStartZOrder + 1);
}

// Takes the selector away first, so that a second press can't send the request twice. Between
// hands it only reports the player ready; from prepare it asks for a game and covers the wait.
void PokerCoinLayerController::wantStartGame(bool showCard) {
  removeIfPresent(_prepareSelector);
  clearLastHand();
  if (table().model.getState() == TableState::waitingnextround) {
    return Table::send(GameRPCService::readyNewRound(showCard));
  }
  LoadingView::show();
  after(LoadingView::PATIENCE, [this] {
    LoadingView::hide();
    // If the table is still in prepare when the patience runs out, the selector comes back and the
    // player can try again. In any other state the game has moved on and is left alone.
    if (table().model.getState() == TableState::prepare) updateUI(TableState::prepare);
  });
  Table::send(GameRPCService::startGame(showCard));
}

void PokerCoinLayerController::showOpponentsResult(const TableSeat& seat) {
  const std::int64_t amount = seat.player.wincoin;
  const auto result = table().layout->addChild(CreateCSBNodeWithAnimation("table/amount"),
                                               AppConfig::PopupStartZOrder);
  const auto label = result->find<Label>("amount");
  // Only gains need a sign added: 300 becomes "+300", while -300 brings its own minus and 0 stays
  // "0".
  label->setText(fmt::format("{}{}", amount > 0 ? "+" : "", amount));
  // Zero also gets the loss colour.
  if (amount <= 0) label->setTextColor(LOSS_COLOR);
  result->setPosition(seat.timerPlace());
  // The amount removes itself after 4 seconds, so no handle to it is kept.
  result->runAction(act::sequence(act::delay(AMOUNT_TIME), act::removeSelf()));
}

}  // namespace vorla::ddz
