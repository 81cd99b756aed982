#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Says that the connection is lost. OK closes it.
class ConnLostViewController : public Popup {
public:
  explicit ConnLostViewController(std::function<void()> onConfirm);

protected:
  void onKeypadConfirm() override { press(find("btnOK")); }
};

}  // namespace vorla::ddz
