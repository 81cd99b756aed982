/*
 * Shows the stored player record at once, then asks the server for a fresh one after opening.
 * Edits and clicks check the input and send a request; the change events redraw the matching part
 * when the answer comes. RefreshView leaves out sex and head, whose show methods also keep _sex
 * and _headpicIndex, from which the next click is worked out.
 */
#include "app/lobby/lobby/profile/VorlaMsgBoxUserInfo.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/dialogs/VorlaChampionMsgBoxBack.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr int MALE = 1;
constexpr int FEMALE = 2;
// Heads are numbered 1 to 71; OnHeadpicClick wraps round at the end.
constexpr int HEAD_COUNT = 71;
constexpr std::size_t STATISTICS_LINES = 3;

constexpr std::string_view DEFAULT_SIGNATURE = "这家伙很懒，什么都没有留下！";
constexpr Color DEFAULT_SIGNATURE_COLOR{130, 170, 210};
constexpr Color OWN_SIGNATURE_COLOR{255, 255, 150};

const UserInfo& Player() {
  return G_VorlaAllData->GetUserData().GetUserInfo();
}

/// A player who has never chosen counts as male.
bool IsMale(int sex) {
  return sex == 0 || sex == MALE;
}

float LevelPercent(const UserInfo& player) {
  // A ceiling of 0 or less would make the division meaningless, so the bar stays empty. 50 of 200
  // gives 25.
  if (player.max_exp <= 0) return 0;
  return 100 * static_cast<float>(player.exp) / static_cast<float>(player.max_exp);
}

}  // namespace

void VorlaMsgBoxUserInfo::OnCreate() {
  _layout = AddLayout("csb_vl_userInfo.csb");
  BindCloseButton(*_layout, "Button_back");
  _name = _layout->find<EditField>("Edit_name");
  _signature = _layout->find<EditField>("Edit_signature");
  GuardEditing(*_name, {}, [this] { OnNameEdited(); });
  GuardEditing(
      *_signature, [this] { OnSignatureEditBegan(); }, [this] { OnSignatureEdited(); });

  // Works from the stored record, so the box is filled before the request in OnShow is answered.
  RefreshView();
  ShowSex(Player().sex);
  ShowHead(Player().picture);
  _layout->find<Label>("Text_id")->setText(Player().id);
  BuildFocusRing();
  ListenForChanges();
}

void VorlaMsgBoxUserInfo::OnShow() {
  after(REQUEST_DELAY, [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_USER_INFO); });
}

void VorlaMsgBoxUserInfo::BuildFocusRing() {
  AddButton(_name);
  AddButton(_signature);
  const auto sex = AddButton(*_layout, "Button_sex", [this] { OnChangeSexClick(); });
  const auto head = AddButton(*_layout, "Button_headpic", [this] { OnHeadpicClick(); });
  const auto items = AddButton(*_layout, "Button_myitems", [this] { OnMyItemsClick(); });

  // Only a built-in head can be changed here.
  head->setVisible(parseInteger(Player().picture).has_value());
  const bool isWeChat = G_VorlaAllData->GetUserData().GetIsGuest() == AccountKind::WeChat;
  // A WeChat player can see a built-in head, but no neighbour link leads to it.
  const bool reachesHead = head->isVisible() && !isWeChat;

  const Handle<Widget> name = _name;
  const std::vector<Handle<Widget>> form{name, sex, _signature};
  // Left and right from each form field go to the same control: the head if it can be reached,
  // otherwise the items button.
  const auto beside = reachesHead ? head : items;
  for (const auto& control : form) {
    SetNeighbours(control, {.left = beside, .right = beside});
  }
  LinkColumn(form, Wrap::Around);
  SetNeighbours(head, {.left = sex, .right = sex, .up = name, .down = items});
  // With the head out of reach, up from the items button skips it and lands on the name.
  SetNeighbours(items, {.left = sex, .right = sex, .up = reachesHead ? head : name, .down = name});
}

void VorlaMsgBoxUserInfo::ListenForChanges() {
  AddCustomEvent(*this, VorlaEvent::GET_USER_INFO, [this] { RefreshView(); });
  AddCustomEvent(*this, VorlaEvent::CHANGE_NAME, [this](const std::string& name) {
    ShowTips("昵称修改成功");
    _name->setText(name);
  });
  AddCustomEvent(*this, VorlaEvent::CHANGE_SIGNATURE, [this](const std::string& signature) {
    ShowTips("签名修改成功");
    ShowSignature(signature);
  });
  AddCustomEvent(*this, VorlaEvent::CHANGE_SEX, [this](int sex) {
    ShowTips("性别修改成功");
    ShowSex(sex);
  });
  AddCustomEvent(*this, VorlaEvent::CHANGE_HEADPIC,
                 [this](const std::string& picture) { ShowHead(picture); });
}

void VorlaMsgBoxUserInfo::RefreshView() {
  const UserInfo& player = Player();
  _layout->find<Label>("Text_lv")->setText(fmt::format("LV.{}", player.level));
  _layout->find<Label>("Text_win")->setText(std::to_string(player.exp));
  _layout->find<Label>("Text_all")->setText(fmt::format("/  {}", player.max_exp));
  _layout->find<ProgressBar>("LoadingBar_lv")->setPercent(LevelPercent(player));

  const UnixTime lastWin = player.last_champion_time;
  // A time of 0 means no win is on record, so the placeholder text is shown.
  _layout->find<Label>("Text_data")->setText(lastWin > 0 ? DateText(lastWin) : "暂无数据");

  // The first refresh may arrive when the player has already begun to type.
  if (!_name->isEditing()) _name->setText(player.nickname);
  if (!_signature->isEditing()) ShowSignature(player.signature);

  ShowStatistics("ddz", player.ddz);
  ShowStatistics("dz", player.texas);
  ShowStatistics("sgj", player.fruit);
  ShowStatistics("shz", player.shz);
  ShowStatistics("nn", player.cow);
}

void VorlaMsgBoxUserInfo::ShowStatistics(std::string_view game,
                                         const std::vector<std::string>& texts) {
  // Label numbers start at 1: the first text for "nn" goes to Text_nn_desc_1. Texts past the third
  // are ignored, and a shorter list leaves the remaining labels as they were.
  for (std::size_t line = 0; line < std::min(texts.size(), STATISTICS_LINES); ++line) {
    _layout->find<Label>(fmt::format("Text_{}_desc_{}", game, line + 1))->setText(texts[line]);
  }
}

void VorlaMsgBoxUserInfo::ShowSignature(const std::string& signature) {
  // The default is recognised by its exact text, which OnSignatureEditBegan relies on as well.
  const bool isDefault = signature == DEFAULT_SIGNATURE;
  _signature->setText(signature);
  _signature->setTextColor(isDefault ? DEFAULT_SIGNATURE_COLOR : OWN_SIGNATURE_COLOR);
}

void VorlaMsgBoxUserInfo::ShowSex(int sex) {
  // Kept even when unknown: a value such as 3 leaves the display alone, and OnChangeSexClick then
  // sends nothing.
  _sex = sex;
  if (!IsMale(sex) && sex != FEMALE) return;
  _layout->find<Label>("Text_sex")->setText(IsMale(sex) ? "男" : "女");
  _layout->find("Sprite_male")->setVisible(IsMale(sex));
  _layout->find("Sprite_female")->setVisible(sex == FEMALE);
}

void VorlaMsgBoxUserInfo::ShowHead(const std::string& picture) {
  // A picture that is not a number gives 0, from which the next click goes to head 1.
  _headpicIndex = parseInteger(picture).value_or(0);
  ShowHeadPicture(*_layout->find<Sprite>("Sprite_head_icon"), picture, Player().picture2);
}

void VorlaMsgBoxUserInfo::OnNameEdited() {
  const UserInfo& player = Player();
  if (_name->text().empty()) return ShowTips("请填写昵称");
  if (_name->text() == player.nickname) return;
  // prompt_str has two uses: here it is the refusal, below it is the question put before renaming.
  if (!player.is_change_name && player.prompt_type != 0) return ShowTips(player.prompt_str);

  // The name is copied now, since the field may change before the player confirms.
  const auto rename = [name = _name->text()] {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHANGE_NAME, Json::object({{"name", name}}));
  };
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = player.prompt_str, .onLeft = rename});
}

void VorlaMsgBoxUserInfo::OnSignatureEditBegan() {
  // Clears the placeholder so that typing starts from an empty field; leaving it empty brings the
  // text back through OnSignatureEdited.
  if (_signature->text() == DEFAULT_SIGNATURE) _signature->setText("");
}

void VorlaMsgBoxUserInfo::OnSignatureEdited() {
  const std::string& typed = _signature->text();
  if (typed.empty()) {
    ShowSignature(Player().signature);
    ShowTips("请填写签名");
  } else if (typed != Player().signature) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHANGE_SIGNATURE,
                               Json::object({{"signature", typed}}));
  }
}

void VorlaMsgBoxUserInfo::OnChangeSexClick() {
  if (!IsMale(_sex) && _sex != FEMALE) return;
  // Sex 0 counts as male, so a first change asks for 2.
  const int other = IsMale(_sex) ? FEMALE : MALE;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHANGE_SEX, Json::object({{"sex", other}}));
}

void VorlaMsgBoxUserInfo::OnHeadpicClick() {
  // 5 goes to 6, while 71, 0 and anything out of range go to 1. The index advances before the
  // answer, so quick clicks ask for successive heads.
  _headpicIndex = _headpicIndex > 0 && _headpicIndex < HEAD_COUNT ? _headpicIndex + 1 : 1;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHANGE_HEADPIC,
                             Json::object({{"picture", _headpicIndex}}));
}

void VorlaMsgBoxUserInfo::OnMyItemsClick() {
  OpenBox(BOX_TYPE::MB_BAG);
  Close();
}

}  // namespace vorla
