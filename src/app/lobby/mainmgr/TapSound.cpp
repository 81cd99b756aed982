/*
 * Notes the frame of the last sound effect, so that a tap adds the click only when no effect
 * played in that frame.
 */
#include "app/lobby/mainmgr/TapSound.h"

#include "app/lobby/common/view/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/widget/WidgetEvents.h"

namespace vorla {

void TapSound::OnCreate() {
  keep(G_Audio->played.connect([this](const Audio::Played& sound) {
    if (sound.effect != EffectHandle::None) _lastSoundFrame = G_Clock->frame();
  }));
  on(CONTROL_TAPPED_EVENT, [this] {
    if (_lastSoundFrame != G_Clock->frame()) PlayClickSound();
  });
}

}  // namespace vorla
