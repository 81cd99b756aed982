#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Offers to play with the hand shown, for a multiple. Left presses it.
class ShowCardController : public Popup {
public:
  static constexpr std::string_view NAME = "showcard";

  enum class Place {
    OnPopup,  ///< takes the keypad; the multiple counts down from 5 to 2, and the offer expires
    OnBoard,  ///< leaves the keys to its board; offers 2, and hides when it is pressed
  };

  ShowCardController(Place place, std::function<void(int times)> onConfirm,
                     std::function<void()> onExpire = {});

  bool onKeypadLeft() override {
    press(find("btnShowCard"));
    return true;
  }
  void onChanceLost() { setVisible(false); }

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  void offer(int times);
  void showNumber(int number);
  void onBtnShowCardClicked();

  Place _place;
  std::function<void(int)> _onConfirm;
  std::function<void()> _onExpire;
  int _times = 0;
};

}  // namespace vorla::ddz
