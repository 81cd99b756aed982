/*
 * Ties two volume rows to the audio engine and to storage. BindRow finds a row's widgets by name
 * and makes the slider the one source of truth: step buttons only move the slider, and its change
 * handler updates the number and the sound. FollowFocus lights the row that holds the focus, and
 * onExit writes both sliders back.
 */
#include "app/lobby/lobby/settings/VorlaMsgBoxSettingSystem.h"

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"

namespace vorla {
namespace {

// Divides a slider value into the engine's scale: 45 becomes 0.45. It is also the volume used when
// nothing is stored.
constexpr int FULL_VOLUME = 100;
constexpr float STEP = 5;

bool Contains(const VolumeRow& row, const Handle<Widget>& control) {
  return control == row.panel || control == row.stepDown || control == row.stepUp;
}

}  // namespace

void VorlaMsgBoxSettingSystem::OnCreate() {
  addChild(CreateCSBNodeWithAnimation("csb_vl_setting_system.csb"));
  _music = BindRow("music", [](double volume) { G_Audio->setMusicVolume(volume); });
  _effect = BindRow("effect", [](double volume) { G_Audio->setEffectsVolume(volume); });
  // A phone has no arrow keys, but shows the steps of every row.
  if (!G_Settings->IsTv()) find<Label>("Text_hint")->setText("点按加减号，或拖动滑块来调节音量");
}

// The kind builds every name: "music" gives Slider_music, Text_music, Button_music_left and the
// key bg_music_volume. A new row needs a layout that follows the same pattern.
VolumeRow VorlaMsgBoxSettingSystem::BindRow(std::string_view kind,
                                            std::function<void(double)> setVolume) {
  const auto slider = find<Slider>(fmt::format("Slider_{}", kind));
  const auto number = find<Label>(fmt::format("Text_{}", kind));
  slider->onChange([number, setVolume = std::move(setVolume)](double value) {
    // The cast drops the fraction, so 45.7 reads 45 while the engine gets 0.457.
    number->setText(std::to_string(static_cast<int>(value)));
    setVolume(value / FULL_VOLUME);
  });

  const VolumeRow row{.storageKey = fmt::format("bg_{}_volume", kind),
                      .panel = find<Widget>(fmt::format("Button_{}", kind)),
                      .stepDown = find<Widget>(fmt::format("Button_{}_left", kind)),
                      .stepUp = find<Widget>(fmt::format("Button_{}_right", kind)),
                      .slider = slider};
  row.stepDown->onClick([slider] { slider->setValue(slider->value() - STEP); });
  row.stepUp->onClick([slider] { slider->setValue(slider->value() + STEP); });
  // Comes after onChange, so that the handler is already in place when the stored value is set.
  slider->setValue(static_cast<float>(G_Storage->getInteger(row.storageKey, FULL_VOLUME)));
  return row;
}

void VorlaMsgBoxSettingSystem::FollowFocus(const Handle<Widget>& focused) {
  for (const VolumeRow& row : {_music, _effect}) {
    // A control outside both rows leaves both unlit, with their step buttons hidden.
    const bool lit = Contains(row, focused);
    row.panel->setSelected(lit);
    row.stepDown->setVisible(lit);
    row.stepUp->setVisible(lit);
  }
}

void VorlaMsgBoxSettingSystem::onExit() {
  for (const VolumeRow& row : {_music, _effect}) {
    // Stored as a whole number, so a slider at 45.7 comes back at 45.
    G_Storage->setInteger(row.storageKey, static_cast<int>(row.slider->value()));
  }
  G_Storage->flush();
}

}  // namespace vorla
