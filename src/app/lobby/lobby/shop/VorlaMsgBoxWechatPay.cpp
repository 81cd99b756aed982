/*
 * Starts a payment for one fixed product and closes without waiting for the outcome. Back and
 * verify are its two buttons.
 */
#include "app/lobby/lobby/shop/VorlaMsgBoxWechatPay.h"

#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"

namespace vorla {
namespace {

constexpr const char* PAYMENT_CHECK_PRODUCT = "2001";

}  // namespace

void VorlaMsgBoxWechatPay::OnCreate() {
  const auto layout = AddLayout("csb_vl_wechat_pay.csb");
  BindCloseButton(*layout);
  AddButton(*layout, "Button_verify", [this] { OnVerifyButtonClick(); });
}

void VorlaMsgBoxWechatPay::OnVerifyButtonClick() {
  // The same native call that a shop cell makes with its own product id.
  VorlaNativeBridge::Pay(PAYMENT_CHECK_PRODUCT);
  Close();
}

}  // namespace vorla
