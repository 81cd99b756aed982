/*
 * Lets the player edit and save the delivery details. A save checks the fields, sends them and
 * sets a flag; the PODIUM_INFO event then refills the fields from the stored user info and reports
 * success if the flag was set.
 */
#include "app/lobby/contest/podium/VorlaChampionAddress.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/scene/Director.h"

namespace vorla {

void VorlaChampionAddress::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  addCentered(CreateCSBNodeWithAnimation("csb_vl_Address.csb"));
  _fields = DeliveryFields(*this);
  _save = find<Widget>("Button_save");
  _save->onClick([this] { SaveButtonClick(); });
  AddCustomEvent(*this, VorlaEvent::PODIUM_INFO, [this] { OnDetailsStored(); });
}

std::vector<Handle<Widget>> VorlaChampionAddress::Controls() const {
  auto controls = _fields.Controls();
  controls.push_back(_save);
  return controls;
}

void VorlaChampionAddress::SaveButtonClick() {
  const DeliveryDetails typed = _fields.Read();
  const std::array texts{typed.realname, typed.address, typed.phone, typed.wechat};
  // Blank fields are tested first, so an empty phone number gets this message and not the one
  // about its form.
  if (std::ranges::any_of(texts, IsBlank)) return ShowTips("收货信息不能为空");
  if (!IsPhoneNumber(typed.phone)) return ShowTips(PHONE_NUMBER_COMPLAINT);
  if (typed == G_VorlaAllData->GetUserData().GetUserInfo().delivery)
    return ShowTips("没有修改信息");
  _saving = true;
  SendDeliveryDetails(typed);
}

void VorlaChampionAddress::OnDetailsStored() {
  _fields.FillFromUserInfo();
  // Reading the flag also clears it, so that one save is reported once, even if the event comes
  // again.
  if (std::exchange(_saving, false)) ShowTips("保存成功");
}

}  // namespace vorla
