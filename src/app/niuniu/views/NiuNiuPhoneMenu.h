#pragma once

#include "engine/scene/Node.h"

namespace vorla::nn {

/// The phone's menu in the table's corner, which unfolds to help, sound and exit, and the sound
/// switch that it keeps in storage.
class NiuNiuPhoneMenu {
public:
  /// `menu` is `p_menu`; it starts folded.
  explicit NiuNiuPhoneMenu(Node& menu);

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
