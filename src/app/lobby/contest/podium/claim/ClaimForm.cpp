/*
 * Collects delivery details for a prize, checks them, and sends them with the claim. The base
 * class runs the whole sequence; a derived form supplies its layout, its Complaint and whether it
 * stays open after one.
 */
#include "app/lobby/contest/podium/claim/ClaimForm.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {

void ClaimForm::OnCreate() {
  const auto layout = AddLayout(_layoutFile);
  layout->find<Label>("Text_prize")->setText(_claim.title);
  BindCloseButton(*layout, "Button_back");

  // The fields can be looked up only once the layout is loaded.
  _fields = DeliveryFields(*layout);
  auto controls = _fields.Controls();
  for (const auto& field : controls) {
    AddButton(field);
  }
  controls.push_back(AddButton(*layout, "Button_present", [this] { OnPresentButtonClick(); }));
  LinkColumn(controls, Wrap::Around);
}

// The details go out before the claim, because an ITEM_EXCHANGE message carries only the id. The
// form closes after a claim, and also after a complaint unless StaysAfterComplaint says otherwise,
// as the goods form does.
void ClaimForm::OnPresentButtonClick() {
  const DeliveryDetails typed = _fields.Read();
  const auto complaint = Complaint(typed);
  if (complaint) {
    ShowTips(*complaint);
  } else {
    SendDeliveryDetails(typed);
    SendClaim(typed);
  }
  if (!complaint || !StaysAfterComplaint()) Close();
}

// Using an item from the bag sends the phone number along with the id.
void ClaimForm::SendClaim(const DeliveryDetails& details) const {
  const Json& id = _claim.id.ToJson();
  if (_claim.source == PrizeClaim::Source::Bag) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::USE_PROPS,
                               Json::object({{"item_id", id}, {"phone", details.phone}}));
  } else {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::ITEM_EXCHANGE, Json::object({{"id", id}}));
  }
}

// The view owns no text, so an override should return literals or other static strings.
std::optional<std::string_view> VorlaMsgBoxPhonePodium::Complaint(
    const DeliveryDetails& typed) const {
  if (!IsPhoneNumber(typed.phone)) return PHONE_NUMBER_COMPLAINT;
  return {};
}

// Reports only the first detail that fails, in this order.
std::optional<std::string_view> VorlaMsgBoxPodiumKind::Complaint(
    const DeliveryDetails& typed) const {
  if (typed.realname.empty()) return "请输入收货人";
  if (typed.address.empty()) return "请输入收货地址";
  if (!IsPhoneNumber(typed.phone)) return PHONE_NUMBER_COMPLAINT;
  return {};
}

std::optional<std::string_view> VorlaMsgBoxWechatPodium::Complaint(
    const DeliveryDetails& typed) const {
  if (IsBlank(typed.wechat)) return "输入信息不能为空";
  return {};
}

}  // namespace vorla
