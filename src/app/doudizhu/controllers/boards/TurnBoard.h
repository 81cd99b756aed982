#pragma once

#include <functional>
#include <string_view>

#include "app/doudizhu/components/Popup.h"
#include "app/doudizhu/components/PopupOptions.h"

namespace vorla {
class Widget;
}

namespace vorla::ddz {

/// What the boards of the player's turn share: a clock, and buttons that rest after each press.
/// A board sends nothing itself; it tells the table, which closes it.
class TurnBoard : public Popup {
public:
  /// Boards dim nothing, and the hand can be touched through them.
  static PopupOptions optionsAt(Vec2 place, std::string_view name);

protected:
  TurnBoard(std::string_view layout, int seconds, std::string_view clockPlace = "timerPlaceholder");

  Handle<Widget> bindButton(std::string_view name, std::function<void()> action);

  /// The button that OK presses, which shows the OK key and so is lit on a television.
  Handle<Widget> bindMainButton(std::string_view name, std::function<void()> action);

  /// On a television, explains the keys until `onCheckNovice` has been called with that flag.
  void showHelpToNovices(std::string_view flag);
  static void onCheckNovice(std::string_view flag);

  virtual void onTimerExpire() = 0;

  void onEnter() override;
  bool onKeypadConfirm() override;

private:
  void onButtonClicked(const Handle<Widget>& button, const std::function<void()>& action);

  Handle<Widget> _mainButton;
  bool _lock = false;
};

}  // namespace vorla::ddz
