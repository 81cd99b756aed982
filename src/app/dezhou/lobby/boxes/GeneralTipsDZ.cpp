/*
 * Shows a record's title and message, and turns confirm into the request that the record's state
 * names. OnCreate fills the layout and binds the buttons; the confirm key presses the same button
 * a touch would, so both end in OnConfirmClick. A state that matches none of the three sends
 * nothing and only closes the box.
 */
#include "app/dezhou/lobby/boxes/GeneralTipsDZ.h"

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/table/views/SeatEventsDZ.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {

void GeneralTipsDZ::OnCreate() {
  _layout = AddLayout("dezhou/csb_dz_general_tips.csb");
  if (!_record.title.empty()) _layout->find<Label>("Text_title")->setText(_record.title);
  _layout->find<Label>("Text_content")->setText(_record.msg);
  _layout->find<Widget>("Button_confirm")->onClick([this] { OnConfirmClick(); });
  BindCloseButton(*_layout, "Button_back");
}

void GeneralTipsDZ::OnConfirmClick() {
  // The copy keeps the state readable after Close without relying on this box still being there.
  const GeneralTipsRecordDZ record = _record;
  if (record.state == "zhanqi") {
    G_GameNetworker->SendMsg(VorlaCommand::DZ_STAND_UP);
  } else if (record.state == "huanzhuo") {
    G_GameNetworker->SendMsg(VorlaCommand::DZ_CHANGE_TABLE,
                             record.table_id.IsPresent()
                                 ? Json::object({{"table_id", record.table_id.ToJson()}})
                                 : Json());
  }
  Close();
  // Leaving is announced after Close, so its listeners run once this box has been told to close.
  if (record.state == "likai") DispatchCustomEvent(TableEvent::LIKAIPAIZHUO);
}

void GeneralTipsDZ::OnKeypadConfirm() {
  TouchTrigger::triggerTouchWithDelay(*_layout->find("Button_confirm"));
}

}  // namespace vorla::dz
