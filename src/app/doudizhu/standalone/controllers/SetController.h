/*
 * Declares the volume dialog, in which both rows share one set of helpers that take a `Row`. The
 * arrow buttons' handlers differ only in the row and the sign they pass to `step`.
 */
#pragma once

#include "app/doudizhu/components/Popup.h"
#include "engine/core/encoding/Json.h"

namespace vorla {
class ProgressBar;
class Slider;
}  // namespace vorla

namespace vorla::ddz {

/// The music and effects volumes: each heard at once, and kept only when the dialog is closed.
class SetController : public Popup {
public:
  enum class Row { Music = 1, Effects = 2 };

  SetController() : Popup("ccb/Settings") {}

  void init();
  void updateMusicVolume();
  void updateEffectVolume();

  void onBtnCloseClicked();
  void onBtnMusicLeftClicked() { step(Row::Music, -STEP); }
  void onBtnMusicRightClicked() { step(Row::Music, STEP); }
  void onBtnSoundeffectLeftClicked() { step(Row::Effects, -STEP); }
  void onBtnSoundeffectRightClicked() { step(Row::Effects, STEP); }

  // The whole percent shown by the row's bar; there is no separate field for it.
  int percentOf(Row row) const;

protected:
  void OnCreate() override;
  void onEnter() override;

  bool onKeypadLeft() override;
  bool onKeypadRight() override;
  bool onKeypadUp() override;
  bool onKeypadDown() override;
  bool onKeypadBack() override;
  bool onKeypadConfirm() override { return true; }
  bool onVoiceInput(std::string_view word) override;

private:
  // Percent per press of an arrow.
  static constexpr int STEP = 5;

  void select(Row row);
  void step(Row row, int change);
  void setPercent(Row row, int percent);
  Handle<ProgressBar> barOf(Row row) const;
  Handle<Slider> sliderOf(Row row) const;

  // The row that the remote's left and right keys act on.
  Row selectedIndex_ = Row::Music;
  // The stored state as loaded on entry, kept whole so that saving returns its other keys too.
  Json GameData;
};

}  // namespace vorla::ddz
