#pragma once

#include <functional>
#include <string>

#include "engine/widget/Slider.h"

namespace vorla {

struct VolumeRow {
  std::string storageKey;
  Handle<Widget> panel;
  Handle<Widget> stepDown;
  Handle<Widget> stepUp;
  Handle<Slider> slider;
};

/// The settings' system tab. A volume is in force at once, and is stored when the tab goes.
class VorlaMsgBoxSettingSystem : public Node {
public:
  const VolumeRow& GetMusicRow() const { return _music; }
  const VolumeRow& GetEffectRow() const { return _effect; }

  /// Keeps a row lit while the focus is within it, and puts the other row's step buttons away.
  void FollowFocus(const Handle<Widget>& focused);

protected:
  void OnCreate() override;
  void onExit() override;

private:
  VolumeRow BindRow(std::string_view kind, std::function<void(double)> setVolume);

  VolumeRow _music;
  VolumeRow _effect;
};

}  // namespace vorla
