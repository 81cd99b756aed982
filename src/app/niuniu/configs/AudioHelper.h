#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The table's sounds, each named by the file that it is kept in.
namespace vorla::nn::AudioHelper {

extern const std::string_view OK;
extern const std::string_view TIP;
extern const std::string_view START_BET;
extern const std::string_view STOP_BET;
extern const std::string_view REMIND;
extern const std::string_view SEND_CARD;
extern const std::string_view MY_BET;
extern const std::string_view OTHER_BET;
extern const std::string_view BET_GETTED;
extern const std::string_view WIN;
extern const std::string_view LOSE;
extern const std::string_view TIE;
extern const std::string_view MUSIC;

/// The call of a hand type 0 to 10; none for any other.
std::optional<std::string_view> TypeCall(int type);

/// Plays one Niuniu effect once. A bare name of the ".ogg" kind stands for its ".mp3" file.
void playEffect(std::string_view name);

/// The file that an effect's name stands for.
std::string EffectFile(std::string_view name);

}  // namespace vorla::nn::AudioHelper
