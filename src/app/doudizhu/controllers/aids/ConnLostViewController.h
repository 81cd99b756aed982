#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Says that the connection is lost. OK closes it.
class ConnLostViewController : public Popup {
public:
  explicit ConnLostViewController(std::function<void()> onConfirm);

protected:
  bool onKeypadConfirm() override {
    press(find("btnOK"));
    return true;
  }
};

}  // namespace vorla::ddz
