/*
 * Maps each sound of the game screens to its file and plays it through the shared audio engine.
 */
#include "app/dezhou/common/AudioDZ.h"

namespace vorla::dz::AudioDZ {

// The views point at string literals, so they stay valid for the whole run. Without a default
// case, a compiler that checks enum switches can report an enumerator added without a file.
std::string_view Effects(Effect effect) {
  switch (effect) {
    case Effect::addchip_allin: return "dezhou/sound/addchip_allin.mp3";
    case Effect::allin: return "dezhou/sound/allin1_c.mp3";
    case Effect::bet: return "dezhou/sound/bet1_c.mp3";
    case Effect::call: return "dezhou/sound/call1_c.mp3";
    case Effect::check: return "dezhou/sound/check1_c.mp3";
    case Effect::chipsound: return "dezhou/sound/chipsound.mp3";
    case Effect::click: return "click.mp3";
    case Effect::fold: return "dezhou/sound/fold1_c.mp3";
    case Effect::mainuseractive: return "dezhou/sound/mainuseractive.mp3";
    case Effect::myselfwin: return "dezhou/sound/myselfwin.mp3";
    case Effect::otherwin: return "dezhou/sound/otherwin.mp3";
    case Effect::raise: return "dezhou/sound/raise1_c.mp3";
    case Effect::send_card: return "dezhou/sound/SendCard.mp3";
    case Effect::show_card: return "dezhou/sound/show_card.mp3";
    case Effect::timer: return "dezhou/sound/timer.mp3";
    case Effect::warning: return "dezhou/sound/warning.mp3";
  }
  // Reached only by a value that is no enumerator, such as one cast from an int.
  return "click.mp3";
}

EffectHandle playEffect(Effect effect, bool loop) {
  return G_Audio->playEffect(Effects(effect), loop);
}

}  // namespace vorla::dz::AudioDZ
