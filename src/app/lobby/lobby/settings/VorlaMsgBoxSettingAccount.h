#pragma once

#include <functional>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The settings' account tab: how the player logged in, and what they can do about it.
class VorlaMsgBoxSettingAccount : public Node {
public:
  explicit VorlaMsgBoxSettingAccount(VorlaMsgBox& box) : _box(box) {}

  /// Those on offer to this player, from the top down.
  const std::vector<Handle<Widget>>& GetButtons() const { return _buttons; }

protected:
  void OnCreate() override;

private:
  void Offer(std::string_view button, std::function<void()> action);
  static void OnAccountClick();
  void OnExitClick();

  Handle<VorlaMsgBox> _box;
  std::vector<Handle<Widget>> _buttons;
};

}  // namespace vorla
