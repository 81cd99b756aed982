#include "app/lobby/lobby/horn/VorlaMsgBoxHorn.h"

#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/PageSteps.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/lobby/horn/HornLines.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/dialogs/VorlaChampionMsgBoxBack.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr std::string_view PROMPT = "请输入内容";
constexpr std::string_view HAS_SWITCHED_KEY = "vl_horn_change_newbee";

}  // namespace

void VorlaMsgBoxHorn::OnCreate() {
  const auto layout = AddLayout("csb_vl_horn.csb");
  BindCloseButton(*layout, "Button_back");
  _lines = layout->find<ScrollView>("ScrollView_content");
  _hint = layout->find("Sprite_horn_click_change");
  _hint->setVisible(!G_Settings->IsTv() && !HasReached(HAS_SWITCHED_KEY));
  _switch = layout->find<Button>("Button_horn");
  _switch->onClick([this] { OnHornClick(); });
  refreshHornNum();

  _input = layout->find<EditField>("Edit_content");
  GuardEditing(
      *_input, [this] { Focus(_input); }, [this] { OnEdited(); });
  AddButton(_input);
  _send = AddButton(*layout, "Button_send", [this] { OnSendClick(); });
  // The switch stands left of the input; the remote reaches it too.
  AddButton(_switch);
  LinkRow({_switch, _input, _send});

  AddCustomEvent(*this, VorlaEvent::HORN_LIST, [this](const HornList& list) { OnHornList(list); });
  AddCustomEvent(*this, VorlaEvent::PUSH_HORN, [this](const auto& line) { OnPushedLine(line); });
  AddCustomEvent(*this, VorlaEvent::USE_HORN, [this](const auto& reply) { onUseHorn(reply); });
}

void VorlaMsgBoxHorn::OnShow() {
  after(REQUEST_DELAY, [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::HORN_LIST); });
}

void VorlaMsgBoxHorn::OnKeyClick(KeyName key) {
  switch (key) {
    case KeyName::Back: return Close();
    case KeyName::Menu: return;
    case KeyName::Left:
    case KeyName::Right: return OnDirection(key);
    case KeyName::Up: return StepUp(*_lines);
    case KeyName::Down: return StepDown(*_lines);
    case KeyName::Ok:
      if (_selectedButton == _input) return _input->beginEditing();
      if (_selectedButton == _switch) return OnHornClick();
      return TouchTrigger::triggerTouchWithDelay(*_send);
  }
}

bool VorlaMsgBoxHorn::HasText() const {
  return !_input->text().empty() && _input->text() != PROMPT;
}

void VorlaMsgBoxHorn::OnEdited() {
  if (_input->text().empty()) ShowTips(PROMPT);
  if (HasText()) Focus(_send);
}

void VorlaMsgBoxHorn::OnSendClick() {
  Focus(_send);
  if (!HasText()) return ShowTips(PROMPT);
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::USE_HORN,
                             Json::object({{"item_id", _itemId}, {"content", _input->text()}}));
}

void VorlaMsgBoxHorn::OnHornClick() {
  _itemId = _itemId == DAY_HORN_ITEM ? SINGLE_HORN_ITEM : DAY_HORN_ITEM;
  refreshHornNum();
  if (!_hint->isVisible()) return;
  _hint->setVisible(false);
  MarkReached(HAS_SWITCHED_KEY);
}

void VorlaMsgBoxHorn::refreshHornNum() {
  const bool isDayHorn = _itemId == DAY_HORN_ITEM;
  const auto count = isDayHorn ? _counts.day_horn_num : _counts.single_horn_num;
  _switch->setPicture(isDayHorn ? "horn/horn_type_2.png" : "horn/horn_type_1.png");
  _switch->find("Sprite_horn_num")->setVisible(count > 0);
  _switch->find<Label>("Text_num")->setText(std::to_string(count));
}

void VorlaMsgBoxHorn::OnHornList(const HornList& list) {
  find<Label>("Text_desc")->setText(list.desc);
  _limit = list.limit.value_or(_limit);
  _counts = list.counts;
  refreshHornNum();
  for (const HornMessage& line : list.contens) {
    AppendHornLine(*_lines, line, _limit);
  }
}

void VorlaMsgBoxHorn::OnPushedLine(const HornMessage& line) {
  AppendHornLine(*_lines, line, _limit);
  const bool isOwn = line.nickname == G_VorlaAllData->GetUserData().GetUserInfo().nickname;
  if (isOwn && !_input->isEditing()) _input->setText("");
}

void VorlaMsgBoxHorn::onUseHorn(const UseHornReply& reply) {
  if (reply.msg) return ShowTips(*reply.msg);
  _counts = reply.counts;
  refreshHornNum();
}

}  // namespace vorla
