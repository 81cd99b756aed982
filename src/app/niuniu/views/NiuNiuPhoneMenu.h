#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vorla::nn {

/// The phone's menu in the table's corner, which unfolds to help, sound and exit, and the sound
/// switch that it keeps in storage.
class NiuNiuPhoneMenu {
public:
  /// `menu` is `p_menu`; it starts folded.
  explicit NiuNiuPhoneMenu(Node& menu);

  /// Its own buttons fold it and switch the sound; help and exit do what they are given, exit
  /// with the button's sound.
  void BindButtons(std::function<void()> help, std::function<void()> exit);
  void Toggle();
  void hideMenu();
  void openMenu();
  /// Music and effects follow the stored volumes, both on or both off.
  void setMusic();
  void onBtnMenu_MusicClicked();

private:
  Node& _menu;
  bool menuClosed = true;
};

}  // namespace vorla::nn
