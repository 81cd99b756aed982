/*
 * Shows the two volumes and applies each change to the audio engine as it is made. The progress
 * bars hold the current figures: sliders and arrow buttons write them through `setPercent`, and
 * `percentOf` reads them back for the engine and for saving. `onEnter` loads the stored state into
 * `GameData`, and the close button's handler writes the two volumes into it and saves it. The
 * remote's keys press the same buttons that a finger would.
 */
#include "app/doudizhu/standalone/controllers/SetController.h"

#include <algorithm>
#include <cmath>

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "app/doudizhu/standalone/scenes/GameState.h"
#include "app/lobby/common/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/widget/Slider.h"

namespace vorla::ddz {
namespace {

constexpr int FULL = 100;

using RowNodes = std::array<std::string_view, 3>;
constexpr RowNodes MUSIC_ROW{"spriteMusicSel", "btnMusicLeft", "btnMusicRight"};
constexpr RowNodes EFFECTS_ROW{"spriteSoundeffectSel", "btnSoundeffectLeft", "btnSoundeffectRight"};

// Rounds up and then clamps to 0..100: 42.3 gives 43, and 100.5 gives 100.
int percentFrom(float value) {
  return std::clamp(static_cast<int>(std::ceil(value)), 0, FULL);
}

}  // namespace

void SetController::OnCreate() {
  const auto onClick = [this](std::string_view name, void (SetController::*handler)()) {
    find<Widget>(name)->onClick([this, handler] { (this->*handler)(); });
  };
  onClick("btnClose", &SetController::onBtnCloseClicked);
  onClick("btnMusicLeft", &SetController::onBtnMusicLeftClicked);
  onClick("btnMusicRight", &SetController::onBtnMusicRightClicked);
  onClick("btnSoundeffectLeft", &SetController::onBtnSoundeffectLeftClicked);
  onClick("btnSoundeffectRight", &SetController::onBtnSoundeffectRightClicked);
  for (const Row row : {Row::Music, Row::Effects}) {
    // The slider's fractions are made whole here, before they reach the bar.
    sliderOf(row)->onChange([this, row](float value) { setPercent(row, percentFrom(value)); });
  }
}

void SetController::onEnter() {
  Popup::onEnter();
  // A finger reaches both rows' arrows; the remote, those of the chosen row.
  for (const std::string_view name : EFFECTS_ROW) {
    find(name)->setVisible(!G_Settings->IsTv() && name != EFFECTS_ROW.front());
  }
  const auto& storage = G_ShellState->GameStateStorage;
  // With no storage the dialog starts from an empty object, and both volumes fall back to 100.
  GameData = storage ? storage->load() : Json::object();
  init();
}

void SetController::init() {
  setPercent(Row::Music, GameData["musicExp"].smallIntegerOr(FULL));
  setPercent(Row::Effects, GameData["soundeffectExp"].smallIntegerOr(FULL));
}

Handle<ProgressBar> SetController::barOf(Row row) const {
  return find<ProgressBar>(row == Row::Music ? "musicBar" : "soundeffectBar");
}

Handle<Slider> SetController::sliderOf(Row row) const {
  return find<Slider>(row == Row::Music ? "musicUISlider" : "soundeffectUISlider");
}

// Rounds because the bar holds a float; a plain cast could turn 54.99 into 54.
int SetController::percentOf(Row row) const {
  return static_cast<int>(std::lround(barOf(row)->percent()));
}

// Every change of volume passes through here, and the bar must be set first, since the volume
// updates read it.
void SetController::setPercent(Row row, int percent) {
  barOf(row)->setPercent(static_cast<float>(percent));
  const auto slider = sliderOf(row);
  // Written only when the whole percent differs. A drag to 42.3 arrives as 43 and matches, so the
  // slider stays under the finger, and `setValue` and `onChange` can't keep calling each other.
  if (percentFrom(slider->value()) != percent) slider->setValue(static_cast<float>(percent));
  row == Row::Music ? updateMusicVolume() : updateEffectVolume();
}

// Clamped at the ends: 98 plus 5 gives 100, and another step up changes nothing.
void SetController::step(Row row, int change) {
  const int now = percentOf(row);
  const int next = std::clamp(now + change, 0, FULL);
  if (next != now) setPercent(row, next);
}

void SetController::updateMusicVolume() {
  // The engine is given a fraction: 55 percent becomes 0.55.
  G_Audio->setMusicVolume(percentOf(Row::Music) / static_cast<double>(FULL));
}

void SetController::updateEffectVolume() {
  G_Audio->setEffectsVolume(percentOf(Row::Effects) / static_cast<double>(FULL));
}

void SetController::onBtnCloseClicked() {
  // Only these two keys are replaced, so whatever else was loaded is saved back unchanged.
  GameData.set("musicExp", percentOf(Row::Music));
  GameData.set("soundeffectExp", percentOf(Row::Effects));
  if (const auto& storage = G_ShellState->GameStateStorage) storage->save(GameData);
  close();
}

// Hides the marker and arrows of both rows before showing those of the chosen one, so only one row
// has them.
void SetController::select(Row row) {
  for (const RowNodes& names : {MUSIC_ROW, EFFECTS_ROW}) {
    for (const std::string_view name : names) {
      find(name)->setVisible(false);
    }
  }
  for (const std::string_view name : row == Row::Music ? MUSIC_ROW : EFFECTS_ROW) {
    find(name)->setVisible(true);
  }
  selectedIndex_ = row;
}

bool SetController::onKeypadLeft() {
  AudioHelper::playEffect("ok");
  press(find(selectedIndex_ == Row::Music ? "btnMusicLeft" : "btnSoundeffectLeft"));
  return true;
}

bool SetController::onKeypadRight() {
  AudioHelper::playEffect("ok");
  press(find(selectedIndex_ == Row::Music ? "btnMusicRight" : "btnSoundeffectRight"));
  return true;
}

bool SetController::onKeypadUp() {
  if (selectedIndex_ != Row::Music) select(Row::Music);
  return true;
}

bool SetController::onKeypadDown() {
  if (selectedIndex_ != Row::Effects) select(Row::Effects);
  return true;
}

bool SetController::onKeypadBack() {
  AudioHelper::playEffect("ok");
  // Goes through the close button, whose handler saves; a bare `close()` would lose the changes.
  press(find("btnClose"));
  return true;
}

bool SetController::onVoiceInput(std::string_view word) {
  clickForFocus();
  if (word == "返回") onKeypadBack();
  return true;
}

}  // namespace vorla::ddz
