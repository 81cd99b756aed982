/*
 * Five hands are built from the table's placeholder nodes, and a deal brings their cards out of
 * one shared pile. setPushCards builds all the cards at once, then queues timed steps on `_steps`:
 * first one step per card to send it to its hand, then one per hand to turn it over. Both ways of
 * laying hands start with removeAllCards, which stops queued steps and raises `cardsTakenAway`.
 * Each queued step compares that count with the one it captured, so a step left from an earlier
 * deal does nothing.
 */
#include "app/niuniu/views/NiuNiuHands.h"

#include <numeric>

#include <fmt/format.h>

#include "app/niuniu/configs/AudioHelper.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr float PILE_Y = 600;
constexpr Seconds FIRST_DEAL = 0.6;
constexpr Seconds DEAL_STEP = 0.15;
constexpr Seconds FIRST_REVEAL = 4.5;
constexpr Seconds REVEAL_STEP = 1.2;
// Equals the top of a full pile: 25 cards lie at depths 5 to 29, so a flying card is never below
// one still waiting.
constexpr int FLYING_DEPTH = 29;
/// The deal's delayed steps, which end with its cards.
constexpr int DEAL_TAG = 17'060;

}  // namespace

NiuNiuHands::NiuNiuHands(Node& table, Node& steps, std::function<bool()> dealing)
    : _table(table), _steps(steps), _dealing(std::move(dealing)) {
  for (int i = 1; i <= 5; ++i) {
    const auto placeholder = table.find(fmt::format("p_cards_player{}", i));
    const Vec2 first = placeholder->position();
    const float half = placeholder->size().height / 2;
    // The first hand's badge goes on the opposite side of its cards from the others: with first.y
    // 300 and half 50 it lies at y 260, theirs at 380.
    const Vec2 badge{first.x + 80, i == 1 ? first.y - half + 10 : first.y + half + 30};
    players.push_back(std::make_unique<NiuNiuPlayer>(table, first, badge));
  }
}

void NiuNiuHands::setPushCards(const Hands& hands) {
  removeAllCards();
  const float centre = _table.size().width / 2;
  const Vec2 pile{centre, PILE_Y};
  for (std::size_t k = 0; k < hands.size(); ++k) {
    players[k]->setCards(hands[k], pile, k == 0);
  }

  struct Dealt {
    std::size_t hand;
    NiuNiuCard* card;
  };
  // Each hand gets its own shuffled order of 0 to 4, so the card that flies first, and lands in
  // slot 0, can be any of the five. showCardType later puts them back in the order of the record.
  std::array<std::vector<int>, 5> orders;
  for (auto& order : orders) {
    order.resize(5);
    std::iota(order.begin(), order.end(), 0);
    G_Random->shuffle(order);
  }
  auto pileList = std::make_shared<std::vector<Dealt>>();
  for (int round = 0; round < 5; ++round) {
    // Hands are pushed from last to first because the deal pops from the back. With five full
    // hands, step n then pops a card of hand n % 5, the hand it sends it to.
    for (std::size_t hand = 5; hand-- > 0;) {
      auto& cards = players[hand]->cards();
      const auto place = static_cast<std::size_t>(orders[hand][static_cast<std::size_t>(round)]);
      if (place < cards.size()) pileList->push_back({hand, cards[place].get()});
    }
  }
  for (int i = 1; const Dealt& dealt : *pileList) {
    dealt.card->setZOrder(4 + i);
    // The cards spread into a row and gather again in 0.4 + 0.2 seconds, just as the first one
    // leaves at FIRST_DEAL.
    dealt.card->setAction(
        sequence(moveTo(0.4, {centre - 100 + static_cast<float>(i - 1) * 10, PILE_Y}),
                 moveTo(0.2, pile)),
        false);
    ++i;
  }

  // Each pass gives every hand one card, from the top of the pile.
  auto slots = std::make_shared<std::array<int, 5>>();
  // Captured after removeAllCards has raised the count; taken earlier, it would make every step of
  // this deal look out of date.
  const int deal = cardsTakenAway;
  for (std::size_t n = 0; n < pileList->size(); ++n) {
    const std::size_t hand = n % 5;
    // Card 25 leaves at 0.6 + 24 * 0.15 = 4.2 seconds and lands at 4.35, before the first hand
    // turns over at 4.5.
    _steps.after(
        FIRST_DEAL + DEAL_STEP * static_cast<double>(n),
        [this, pileList, slots, hand, deal] {
          if (!_dealing() || deal != cardsTakenAway || pileList->empty()) return;
          const Dealt dealt = pileList->back();
          pileList->pop_back();
          AudioHelper::playEffect(AudioHelper::SEND_CARD);
          NiuNiuPlayer& player = *players[hand];
          const int slot = (*slots)[hand]++;
          const Vec2 target = player.cardPlace(slot);
          dealt.card->setZOrder(FLYING_DEPTH);
          const bool last = slot == 4;
          // The fifth card is remembered because flipCards turns it by itself before the hand
          // gathers.
          if (last) player.setLastCard(dealt.card);
          dealt.card->setAction(spawn(moveTo(DEAL_STEP, target), rotateBy(DEAL_STEP, 1080)), !last,
                                target);
        },
        DEAL_TAG);
  }
  for (std::size_t hand = 0; hand < players.size(); ++hand) {
    _steps.after(
        FIRST_REVEAL + REVEAL_STEP * static_cast<double>(hand),
        [this, hand, deal] {
          if (_dealing() && deal == cardsTakenAway) players[hand]->flipCards();
        },
        DEAL_TAG);
  }
}

void NiuNiuHands::showPushCards(const Hands& hands) {
  removeAllCards();
  for (std::size_t k = 0; k < hands.size(); ++k) {
    players[k]->showCards(hands[k], k == 0);
  }
}

void NiuNiuHands::removeAllCards() {
  ++cardsTakenAway;
  _steps.stopAction(DEAL_TAG);
  for (auto& player : players) {
    player->removeCards();
  }
}

void NiuNiuHands::openAllCards() {
  for (auto& player : players) {
    player->openAllCards();
  }
}

}  // namespace vorla::nn
