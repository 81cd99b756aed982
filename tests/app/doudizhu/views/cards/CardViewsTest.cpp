/*
 * Checks the card views of a table: the faces, the lifting and lowering of a single card, and the
 * layout of played and open hands. The tests add views to a scene, advance its clock where
 * something moves, and read positions back from the nodes. Expected coordinates follow from the
 * card step and the row length.
 */
#include "app/doudizhu/views/cards/BigCardView.h"
#include "app/doudizhu/views/cards/CurrentCardView.h"
#include "app/doudizhu/views/cards/OpenHandView.h"
#include "engine/render/nodes/Sprite.h"
#include "support/engine/AllResources.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using namespace ddz;

constexpr float LIFT = BigCardView::getTopDownOffset();

class CardViews : public EngineTest {
protected:
  CardViews() { openAllResources(); }

  // The count must not exceed the deck's size, as the end of the range is not checked.
  static Cards firstCards(std::ptrdiff_t count) {
    const Cards deck = CardCode::deck();
    return {deck.begin(), deck.begin() + count};
  }
};

TEST_F(CardViews, EveryCardHasItsOwnFace) {
  const auto picturesOf = [](CardCode card) -> std::string {
    const auto face = create<CardFace>(card, 1);
    if (card.isJoker()) return dynamic_cast<Sprite&>(*face->children().front()).picture();
    return face->find<Sprite>("Sprite_val")->picture() +
           face->find<Sprite>("Sprite_big_color")->picture();
  };
  std::set<std::string> faces;
  for (const CardCode card : CardCode::deck()) {
    faces.insert(picturesOf(card));
  }
  // A set drops duplicates, so two cards with the same pictures would make it smaller than the
  // deck.
  EXPECT_EQ(faces.size(), CardCode::DECK_SIZE);
  EXPECT_EQ(picturesOf("1a"), "#dz_10_r.png#dz_d_1.png");
  EXPECT_EQ(picturesOf("2d"), "#dz_k_b.png#dz_k_p_pic.png");
  EXPECT_EQ(picturesOf(RED_JOKER), "joker_red_ddz.png");
}

TEST_F(CardViews, ACardComesToRestAsItWasLastToldTo) {
  const auto card = scene->add<BigCardView>(RED_JOKER);
  card->liftupCard();
  advance(0.05);
  // The lift is still under way after 0.05 s; the later order has to win over it.
  card->putdownCard();
  advance(0.3);
  EXPECT_NEAR(card->position().y, 0, 0.01);
  EXPECT_FALSE(card->isTop());

  card->setY(LIFT);
  card->putdownCardWithDelay();
  advance(1.4);
  // The delayed lowering has not begun after 1.4 s but is finished 0.3 s later.
  EXPECT_TRUE(card->isTop());
  advance(0.3);
  EXPECT_NEAR(card->position().y, 0, 0.01);

  card->liftupCard();
  advance(0.05);
  card->moveToSlot({300, 100}, 0.2);
  // Lifting during the move counts from the new slot, so the card ends at 100 + LIFT.
  card->liftupCard();
  advance(0.4);
  EXPECT_NEAR(card->position().y, 100 + LIFT, 0.01);
  EXPECT_TRUE(card->isTop());
  EXPECT_FALSE(card->isLocked());
}

TEST_F(CardViews, ALongPlayTakesASecondRowAndIsPlacedByItsFirst) {
  const auto play = scene->add<CurrentCardView>(firstCards(12), CardType::Straight, true);
  play->centerTo({500, 300}, CurrentCardView::Align::End);
  // The first row holds eight cards, seven steps of 65 from first to last: 500 - 455 = 45. The
  // pair below is centred over one step: 500 - 32.5 = 467.5.
  EXPECT_EQ(play->position(), (Vec2{45, 300}));
  EXPECT_EQ(play->children().at(8)->position(), (Vec2{0, -88}));
  EXPECT_EQ(play->find("badge")->position(), (Vec2{227.5F, -88}));
  EXPECT_TRUE(dynamic_cast<CardFace&>(*play->children().at(11)).hasCornerMark());

  const auto pair = scene->add<CurrentCardView>(firstCards(2), CardType::Pair, false);
  pair->centerTo({500, 300}, CurrentCardView::Align::Middle);
  EXPECT_EQ(pair->position().x, 467.5F);
  EXPECT_FALSE(pair->tryFind("badge"));
}

TEST_F(CardViews, AShownHandHasTenCardsToARow) {
  const auto hand = scene->add<OpenHandView>(firstCards(20));
  hand->dockTo({100, 600});
  EXPECT_EQ(hand->children().at(10)->toWorld(CARD_SIZE.center()).x, 138.5F);
  EXPECT_EQ(hand->children().at(19)->position(), (Vec2{9 * 38.5F, -50.5F}));
  hand->refreshCards({});
  EXPECT_TRUE(hand->children().empty());
}

}  // namespace
}  // namespace vorla::test
