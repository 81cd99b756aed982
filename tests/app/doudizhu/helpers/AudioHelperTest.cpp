/*
 * Checks which sounds a play, a pass or a phrase sets off for a male and a female player. The
 * fixture opens the resources and listens to the audio engine's signal, noting the key of what is
 * played. heard() returns the notes and empties them, so a check sees just what has played since
 * the one before.
 */
#include <set>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "support/engine/AllResources.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::IsEmpty;

const PlayerProfile MAN{.gender = Gender::Male};
const PlayerProfile WOMAN{.gender = Gender::Female};

class TableSounds : public EngineTest {
protected:
  TableSounds() { openAllResources(); }

  /// The keys of what has played since the last call.
  std::vector<std::string> heard() { return std::exchange(_heard, {}); }

private:
  std::vector<std::string> _heard;
  // Declared after _heard, so the subscription ends before the list it writes to is destroyed.
  Subscription _hearing = G_Audio->played.connect([this](const Audio::Played& sound) {
    // Keeps the part between the first slash and the first dot. Without a slash, npos + 1 wraps
    // round to 0 and the key starts at the beginning of the name.
    const auto start = sound.name.find('/') + 1;
    _heard.push_back(sound.name.substr(start, sound.name.find('.') - start));
  });
};

TEST_F(TableSounds, APlayIsNamedInThePlayersVoice) {
  AudioHelper::playCardsEffect(WOMAN, CardType::Single, {"1a"});
  EXPECT_THAT(heard(), ElementsAre("Woman_a", "Special_give"));
  AudioHelper::playCardsEffect(MAN, CardType::Single, {RED_JOKER});
  EXPECT_THAT(heard(), ElementsAre("Man_01", "Special_give"));
  AudioHelper::playCardsEffect(MAN, CardType::Bomb, {"15", "25", "35", "45"});
  EXPECT_THAT(heard(), ElementsAre("Man_zhadan", "Special_Bomb", "MusicEx_Exciting"));

  // Four calls that must stay silent: a soft bomb, a pair without cards, a phrase outside the list
  // and an unknown effect name.
  AudioHelper::playCardsEffect(MAN, CardType::SoftBomb, {"15"});
  AudioHelper::playCardsEffect(MAN, CardType::Pair, {});
  AudioHelper::playTalk(MAN, "no phrase of the list");
  EXPECT_EQ(AudioHelper::playEffect("unknown"), EffectHandle::None);
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TableSounds, APassComesInSeveralTakes) {
  // Fifty passes make it very unlikely that one of the three takes is missed: if they are drawn
  // evenly at random, the chance is about 5 in a billion. The set removes repeats and sorts the
  // names for the comparison.
  for (int pass = 0; pass < 50; ++pass) {
    AudioHelper::playCardsEffect(WOMAN, Voice::buyao);
  }
  const auto takes = heard();
  EXPECT_THAT(std::set(takes.begin(), takes.end()),
              ElementsAre("Woman_buyao1", "Woman_buyao2", "Woman_buyao3"));
}

// A missing file is a fault.
TEST_F(TableSounds, BothVoicesCanSayEverything) {
  for (const PlayerProfile& player : {MAN, WOMAN}) {
    // Empties the notes at each call, so a sound left from one action cannot satisfy the check of
    // the next. The voice must be the first sound; effects may follow it.
    const auto expectVoice = [&] {
      const auto sounds = heard();
      ASSERT_THAT(sounds, testing::Not(IsEmpty()));
      EXPECT_THAT(sounds[0], testing::StartsWith(player.gender == Gender::Male ? "Man" : "Woman"));
    };
    // Runs through the numeric values up to dani, so a voice placed after dani in the enumeration
    // would not be covered.
    for (int action = 0; action <= static_cast<int>(Voice::dani); ++action) {
      AudioHelper::playCardsEffect(player, static_cast<Voice>(action));
      expectVoice();
    }
    for (const auto phrase : AppConfig::TableContent) {
      AudioHelper::playTalk(player, phrase);
      expectVoice();
    }
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 88, 99}) {
      for (const CardCode card : CardCode::deck()) {
        // Jokers are tried just as singles, type 1; the other types skip them.
        if (card.isJoker() && type != 1) continue;
        AudioHelper::playCardsEffect(player, static_cast<CardType>(type), {card});
        expectVoice();
      }
    }
  }
}

}  // namespace
}  // namespace vorla::test
