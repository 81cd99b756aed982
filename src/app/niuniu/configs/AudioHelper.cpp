#include "app/niuniu/configs/AudioHelper.h"

#include "engine/audio/Audio.h"

namespace vorla::nn::AudioHelper {

std::string EffectFile(std::string_view name) {
  std::string file(name);
  if (const auto ogg = file.find(".ogg"); useMp3 && ogg != std::string::npos) {
    file = file.substr(0, ogg) + ".mp3";
  }
  return "niuniu/music/" + file;
}

void playEffect(std::string_view name) {
  G_Audio->playEffect(EffectFile(name));
}

}  // namespace vorla::nn::AudioHelper
