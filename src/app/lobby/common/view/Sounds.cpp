/*
 * Each function plays one fixed effect through the shared audio object.
 */
#include "app/lobby/common/view/Sounds.h"

#include "engine/audio/Audio.h"

namespace vorla {

void PlayClickSound() {
  G_Audio->playEffect("s_btn_click.mp3");
}

void PlayMoveSound() {
  G_Audio->playEffect("click.mp3");
}

}  // namespace vorla
