#pragma once

#include <string>
#include <string_view>

namespace vorla::nn::AudioHelper {

/// The table's sounds are kept as mp3.
inline constexpr bool useMp3 = true;

/// The file that an effect's name stands for, under "niuniu/music/".
std::string EffectFile(std::string_view name);

/// Plays one Niuniu effect once.
void playEffect(std::string_view name);

}  // namespace vorla::nn::AudioHelper
