/*
 * Turns what a player does into sound: a spoken word in the voice of the player's gender, an
 * effect and a piece of music. The two `cueOf` overloads choose the keys, one from an action and
 * one from a play, and `speak` passes them to `playEffect` and `playMusic`. These look the key up
 * in `AppConfig` and hand one of the files found to `G_Audio`.
 */
#include "app/doudizhu/helpers/AudioHelper.h"

#include <algorithm>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/configs/SoundTables.h"
#include "engine/core/Random.h"

namespace vorla::ddz::AudioHelper {
namespace {

// Keys, not file names. `word` still lacks the prefix for the voice, and a member that a cue
// leaves out stays empty.
struct Cue {
  std::string word;
  std::string_view effect;
  std::string_view music;
};

Cue cueOf(Voice action) {
  switch (action) {
    case Voice::mingpai: return {"mingpai", "Special_Multiply"};
    case Voice::jiaodizhu: return {"jiaodizhu"};
    case Voice::bujiao: return {"bujiao"};
    case Voice::qiangdizhu: return {"qiangdizhu", "Special_Multiply"};
    case Voice::buqiang: return {"buqiang"};
    case Voice::buyao: return {"buyao"};
    case Voice::baojing1: return {"baojing1", "Special_alert"};
    case Voice::baojing2: return {"baojing2", "Special_alert"};
    case Voice::dani: return {"dani"};
  }
  return {};
}

// Only the first card is looked at, so in a pair or a triple it has to carry the rank to be
// spoken. A pair whose rank character is 7 gives "dui7", which `speak` makes "Woman_dui7" for a
// woman.
Cue cueOf(CardType type, CardCode first) {
  using enum CardType;
  const std::string rank{first.rankCharacter()};
  switch (type) {
    case Single: return {first.isJoker() ? first.text() : rank, "Special_give"};
    case Pair: return {"dui" + rank, "Special_give"};
    case ThreeOfKind: return {"tuple" + rank, "Special_give"};
    case ThreeOfKindPlusOne: return {"sandaiyi", "Special_give"};
    case ThreeOfKindPlusPair: return {"sandaiyidui", "Special_give"};
    case Straight: return {"shunzi", "Special_star"};
    case StraightDouble: return {"liandui", "Special_star"};
    case StraightThree:
    case StraightThreePlusSingle:
    case StraightThreePlusPair: return {"feiji", "Special_plane"};
    case FourPlusOne: return {"sidaier", "Special_give"};
    case FourPlusTwo: return {"sidailiangdui", "Special_give"};
    case Bomb: return {"zhadan", "Special_Bomb", "MusicEx_Exciting"};
    case DoubleKing: return {"wangzha", "Rocket", "MusicEx_Exciting"};
    default: return {};
  }
}

void speak(const PlayerProfile& player, const Cue& cue) {
  playEffect((player.gender == Gender::Female ? "Woman_" : "Man_") + cue.word);
  playEffect(cue.effect);
  playMusic(cue.music);
}

/// A lone file draws no random number.
const std::string& pickFrom(const std::vector<std::string>& files) {
  return files.size() == 1 ? files.front() : G_Random->pick(files);
}

}  // namespace

// The handle is `None` when the key has no files, so a caller that keeps it must allow for that.
EffectHandle playEffect(std::string_view key, bool loop) {
  const auto files = AppConfig::Effects(key);
  return files.empty() ? EffectHandle::None : G_Audio->playEffect(pickFrom(files), loop);
}

void playMusic(std::string_view key) {
  const auto files = AppConfig::Sounds(key);
  if (!files.empty()) G_Audio->playMusic(pickFrom(files));
}

void playCardsEffect(const PlayerProfile& player, Voice action) {
  speak(player, cueOf(action));
}

void playCardsEffect(const PlayerProfile& player, CardType type, const Cards& cards) {
  // `front()` needs a card, so an empty play stays silent.
  if (!cards.empty()) speak(player, cueOf(type, cards.front()));
}

void playTalk(const PlayerProfile& player, std::string_view phrase) {
  const auto& phrases = AppConfig::TableContent;
  const auto found = std::ranges::find(phrases, phrase);
  if (found == phrases.end()) return;
  // Voice keys count from 1 in the order of the phrases: the first is "Talk_1". Reordering
  // `TableContent` therefore changes which recording goes with a phrase.
  speak(player, {"Talk_" + std::to_string(found - phrases.begin() + 1)});
}

}  // namespace vorla::ddz::AudioHelper
