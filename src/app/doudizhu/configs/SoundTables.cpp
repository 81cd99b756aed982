/*
 * Turns sound keys into lists of mp3 paths, using fixed tables of known names. Effects() takes a
 * plain effect name, or a voice prefix followed by a word or a card rank, while Sounds() knows
 * just the music keys. A key that matches no table gives an empty list, so a new sound stays
 * silent until its name is added here.
 */
#include "app/doudizhu/configs/SoundTables.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

namespace vorla::ddz::AppConfig {
namespace {

using Keys = std::span<const std::string_view>;

constexpr std::string_view MUSIC[] = {"tableMusic", "MusicEx_Exciting"};

constexpr std::string_view EFFECTS[] = {
    "buttonOk",     "ok",           "ddz_timer",        "MusicEx_Win",   "MusicEx_Lose",
    "Rocket",       "Special_Bomb", "Special_Dispatch", "Special_alert", "Special_Multiply",
    "Special_give", "Special_star", "Special_plane",
};

// What each voice can say

constexpr std::string_view VOICES[] = {"Man_", "Woman_"};

constexpr std::string_view WORDS[] = {
    "mingpai",  "jiaodizhu",   "bujiao", "qiangdizhu", "buqiang", "baojing1", "baojing2",
    "sandaiyi", "sandaiyidui", "shunzi", "liandui",    "feiji",   "sidaier",  "sidailiangdui",
    "zhadan",   "wangzha",     "00",     "01",         "Talk_1",  "Talk_2",   "Talk_3",
    "Talk_4",   "Talk_5",      "Talk_6", "Talk_7",
};

/// These are heard so often that they come in several takes.
constexpr std::string_view VARIED_WORDS[] = {"buyao", "dani"};
// Takes are numbered from 1, so "Man_dani" stands for Man_dani1.mp3, Man_dani2.mp3 and
// Man_dani3.mp3.
constexpr int TAKES = 3;

/// Each is followed by a rank character.
constexpr std::string_view COUNTS[] = {"", "dui", "tuple"};
constexpr std::string_view RANKS = "123456789abcd";

bool has(Keys keys, std::string_view key) {
  return std::ranges::find(keys, key) != keys.end();
}

// Splits off the last character as the rank and looks up the rest in COUNTS: "duia" is "dui" plus
// "a", and "7" alone matches through the empty entry. The empty check must come first, because
// back() needs at least one character.
bool namesRank(std::string_view word) {
  return !word.empty() && RANKS.find(word.back()) != RANKS.npos &&
         has(COUNTS, word.substr(0, word.size() - 1));
}

/// Empty unless the key belongs to a voice.
std::string_view wordOf(std::string_view key) {
  for (const std::string_view voice : VOICES) {
    if (key.starts_with(voice)) return key.substr(voice.size());
  }
  return {};
}

std::string fileOf(std::string_view key) {
  return fmt::format("ddz_sound/{}.mp3", key);
}

std::vector<std::string> takesOf(std::string_view key) {
  std::vector<std::string> files;
  for (int take = 1; take <= TAKES; ++take) {
    files.push_back(fileOf(fmt::format("{}{}", key, take)));
  }
  return files;
}

}  // namespace

std::vector<std::string> Effects(std::string_view key) {
  const std::string_view word = wordOf(key);
  if (has(VARIED_WORDS, word)) return takesOf(key);
  // Effects are matched by the whole key, words without their voice. A bare "zhadan" therefore
  // finds nothing, as its word is empty.
  if (has(EFFECTS, key) || has(WORDS, word) || namesRank(word)) return {fileOf(key)};
  return {};
}

std::vector<std::string> Sounds(std::string_view key) {
  if (has(MUSIC, key)) return {fileOf(key)};
  return {};
}

}  // namespace vorla::ddz::AppConfig
