#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Offers a gift to grab, with OK or a touch, and shows how the grab went. It closes by itself.
class PrizeButtonController : public Popup {
public:
  enum class Outcome { Won, Failed, Refused };

  /// `onGrab` sends the request; it runs at most once a second.
  PrizeButtonController(std::string_view text, std::function<void()> onGrab);

  void handlePlunderGiftResult(Outcome outcome, std::string_view text);

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override;
  bool onKeypadBack() override;

private:
  std::function<void()> _onGrab;
  bool _lock = false;
  bool _canClose = false;
};

}  // namespace vorla::ddz
