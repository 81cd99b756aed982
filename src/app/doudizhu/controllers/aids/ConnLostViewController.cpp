/*
 * Binds the OK button so that it calls the caller's onConfirm first and closes the popup after
 * that.
 */
#include "app/doudizhu/controllers/aids/ConnLostViewController.h"

#include "engine/widget/Widget.h"

namespace vorla::ddz {

ConnLostViewController::ConnLostViewController(std::function<void()> onConfirm)
    : Popup("ccb/ConnLostView") {
  find<Widget>("btnOK")->onClick([this, onConfirm = std::move(onConfirm)] {
    onConfirm();
    close();
  });
}

}  // namespace vorla::ddz
