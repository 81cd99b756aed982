/*
 * Runs the table's effects on both kinds of device and checks that they clean up after themselves.
 * The fixture counts the scene's nodes before it enters a bare table and adds the effects to that
 * table; the tests then compare later counts with the state before.
 */
#include "app/doudizhu/views/TableEffects.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "support/BareTable.h"

namespace vorla::test {
namespace {

using namespace ddz;

class Effects : public DeviceTest {
protected:
  Effects() {
    enterLobbyOffline();
    // Must be counted before the table is entered, or the table's own nodes would be taken for the
    // lobby's.
    nodesOutsideTheTable = nodesOnScene();
    table = enterBareTable(*this);
    effects = table->add<TableEffects>();
  }

  static std::size_t nodesOnScene() { return G_Director->runningScene()->children().size(); }

  std::size_t nodesOutsideTheTable = 0;
  Handle<Node> table;
  Handle<TableEffects> effects;
};
VORLA_ON_BOTH_DEVICES(Effects);

TEST_P(Effects, OverlappingAnimationsLeaveTheTableAsItWas) {
  const std::size_t nodesAtRest = showingNodes().size();
  effects->playCardsAnimation(CardType::SoftBomb);
  effects->playTimesAnimation(1);
  // Neither a soft bomb nor a multiplier of 1 puts anything on show.
  EXPECT_EQ(showingNodes().size(), nodesAtRest);

  effects->playCardsAnimation(CardType::Bomb);
  advance(0.65);
  picture("ddz_bomb");
  EXPECT_GT(table->position().length(), 0);
  effects->playCardsAnimation(CardType::DoubleKing);
  advance(1.2);
  picture("ddz_rocket");
  effects->playCardsAnimation(CardType::StraightThreePlusPair);
  advance(1.1);
  picture("ddz_plane");
  effects->playTimesAnimation(2);
  effects->playWrongCardAnimation();
  effects->showTalk(*table->find("playerplaceholder2"), "快点吧，我等得花儿都谢了");
  effects->showTalk(*table->find("myplaceholder"), "你的牌打得太好了");
  advance();
  picture("ddz_tips");
  advance(4);
  // The bomb had moved the table when other effects cut in, yet the table must end at its origin.
  EXPECT_NEAR(table->position().length(), 0, 0.01);
  EXPECT_EQ(showingNodes().size(), nodesAtRest);
}

TEST_P(Effects, OnlyATelevisionSaysThatNothingBeats) {
  effects->playCantSendAnimation();
  EXPECT_EQ(static_cast<bool>(showing("words")), settings.IsTv());
}

TEST_P(Effects, NoneStaysOverTheLobby) {
  effects->playBombAnimation();
  effects->playPlaneAnimation();
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZ);
  EXPECT_EQ(nodesOnScene(), nodesOutsideTheTable);
}

}  // namespace
}  // namespace vorla::test
