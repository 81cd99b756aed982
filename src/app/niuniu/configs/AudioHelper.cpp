/*
 * Turns sound names into file paths and plays them. TypeCall picks from a fixed table by number,
 * while playEffect passes its name through EffectFile, so complete paths and bare names are both
 * accepted.
 */
#include "app/niuniu/configs/AudioHelper.h"

#include <array>

#include "engine/audio/Audio.h"

namespace vorla::nn::AudioHelper {

const std::string_view OK = "niuniu/music/ok.mp3";
const std::string_view TIP = "niuniu/music/tip.mp3";
const std::string_view START_BET = "niuniu/music/startBet.mp3";
const std::string_view STOP_BET = "niuniu/music/stopBet.mp3";
const std::string_view REMIND = "niuniu/music/Special_Remind.mp3";
const std::string_view SEND_CARD = "niuniu/music/SendCard.mp3";
const std::string_view MY_BET = "niuniu/music/mybet.mp3";
const std::string_view OTHER_BET = "niuniu/music/otherBet.mp3";
const std::string_view BET_GETTED = "niuniu/music/bet_getted.mp3";
const std::string_view WIN = "niuniu/music/win.mp3";
const std::string_view LOSE = "niuniu/music/lose.mp3";
const std::string_view TIE = "niuniu/music/tie.mp3";
const std::string_view MUSIC = "niuniu/music/bgm.mp3";

namespace {

constexpr std::array<std::string_view, 11> TYPE_CALLS{
    "niuniu/music/type0.mp3", "niuniu/music/type1.mp3", "niuniu/music/type2.mp3",
    "niuniu/music/type3.mp3", "niuniu/music/type4.mp3", "niuniu/music/type5.mp3",
    "niuniu/music/type6.mp3", "niuniu/music/type7.mp3", "niuniu/music/type8.mp3",
    "niuniu/music/type9.mp3", "niuniu/music/type10.mp3"};

}  // namespace

std::optional<std::string_view> TypeCall(int type) {
  // Checked before the cast, since a negative type would become a huge index.
  if (type < 0 || type >= static_cast<int>(TYPE_CALLS.size())) return std::nullopt;
  return TYPE_CALLS[static_cast<std::size_t>(type)];
}

std::string EffectFile(std::string_view name) {
  // A slash marks a complete path, so the constants above come through unchanged.
  if (name.find('/') != std::string_view::npos) return std::string(name);
  std::string file(name);
  // Cuts at the first ".ogg" and drops what follows: "win.ogg" becomes "niuniu/music/win.mp3". A
  // name without it gains only the folder, so it must bring its own extension.
  if (const auto ogg = file.find(".ogg"); ogg != std::string::npos)
    file = file.substr(0, ogg) + ".mp3";
  return "niuniu/music/" + file;
}

void playEffect(std::string_view name) {
  G_Audio->playEffect(EffectFile(name));
}

}  // namespace vorla::nn::AudioHelper
