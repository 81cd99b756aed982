#pragma once

#include <string_view>

#include "app/doudizhu/models/PlayerProfile.h"
#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/CardType.h"
#include "engine/audio/Audio.h"

namespace vorla::ddz {

/// What a player says, beside naming a play.
enum class Voice {
  mingpai,     ///< shows the hand
  jiaodizhu,   ///< calls the landlord
  bujiao,      ///< does not call
  qiangdizhu,  ///< grabs the landlord
  buqiang,     ///< does not grab
  buyao,       ///< passes
  baojing1,    ///< has one card left
  baojing2,    ///< has two
  dani,        ///< beats a play of the same type
};

/// The table's sounds, by the keys of `SoundTables`. An unknown key plays nothing.
namespace AudioHelper {

EffectHandle playEffect(std::string_view key, bool loop = false);
void playMusic(std::string_view key);

/// In the player's voice, with the effect that goes with it.
void playCardsEffect(const PlayerProfile& player, Voice action);
void playCardsEffect(const PlayerProfile& player, CardType type, const Cards& cards);

/// Only the quick-talk phrases have a voice.
void playTalk(const PlayerProfile& player, std::string_view phrase);

}  // namespace AudioHelper
}  // namespace vorla::ddz
