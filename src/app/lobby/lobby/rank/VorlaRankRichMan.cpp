#include "app/lobby/lobby/rank/VorlaRankRichMan.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/HeadPicture.h"
#include "app/lobby/common/MarqueeMarkup.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/TouchTrigger.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/VorlaUserData.h"
#include "engine/render/Label.h"

namespace vorla {
namespace {

constexpr int RICH_MAN_RANK_TYPE = 0;
constexpr int ROW_COUNT = 10;
constexpr int NO_ROW = 0;
constexpr double FULL_BAR_WIDTH = 1120;
constexpr float BUBBLE_GAP = 8;
constexpr int BUBBLE_Z_ORDER = 10;

float BarWidth(std::int64_t gold, std::int64_t topGold) {
  const double share = static_cast<double>(gold) / std::max<double>(topGold, 1);
  return static_cast<float>(FULL_BAR_WIDTH * std::clamp(share, 0.0, 1.0));
}

void ShowPlace(Label& label, const std::string& text) {
  const auto parts = split(text, '|');
  const bool isColored = parts.size() == 2;
  label.setText(isColored ? parts[0] : text);
  if (isColored) label.setTextColor(ConvertHexToRGB(parts[1]));
}

}  // namespace

void VorlaRankRichMan::RequestRanking() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::SHOW_RANK,
                             Json::object({{"rankType", RICH_MAN_RANK_TYPE}}));
}

void VorlaRankRichMan::OnCreate() {
  addChild(CreateCSBNodeWithAnimation("csb_vl_rank_node.csb"));
  for (int place = 1; place <= ROW_COUNT; ++place) {
    RowButton(place)->onClick([this, place] { Select(place); });
  }
  ShowPlayer();
  BindClaimButton();

  AddCustomEvent(*this, VorlaEvent::SHOW_RANK, [this](const auto& reply) { ReloadRank(reply); });
  AddCustomEvent(*this, VorlaEvent::GET_RANK_REWARD, [this](const std::string& text) {
    _getRewardsButton->setEnabled(false);
    ShowTips(text);
  });
}

void VorlaRankRichMan::ShowPlayer() {
  const UserInfo& player = G_VorlaAllData->GetUserData().GetUserInfo();
  find<Label>("Text_user_nick_name")->setText(player.nickname);
  find<Label>("Text_user_gold")->setText(GetConversionAmount(player.gold));
  ShowHeadPicture(*find<Sprite>("Sprite_user_icon"), player.picture, player.picture2);
}

void VorlaRankRichMan::BindClaimButton() {
  _rewardNode = find("Node_reward");
  _getRewardsButton = find<Button>("Button_get_rewards");
  _getRewardsButton->onClick([] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_RANK_REWARD); });
  if (G_Settings->IsTv()) return;
  _getRewardsButton->setPictures("rank/r_get0_rank_tavlo_m.png", "rank/r_get1_rank_tavlo_m.png",
                                 "rank/r_get2_rank_tavlo.png");
}

void VorlaRankRichMan::ReloadRank(const RankBoardReply& reply) {
  _rows = reply.user_info;
  if (std::ssize(_rows) > ROW_COUNT) _rows.resize(ROW_COUNT);
  for (int place = 1; place <= ROW_COUNT; ++place) {
    const bool isFilled = place <= std::ssize(_rows);
    RowButton(place)->setEnabled(isFilled);
    if (isFilled) FillRow(place, _rows[place - 1]);
  }

  ShowPlace(*find<Label>("Text_user_rank"), reply.today_rank);
  ShowPlace(*find<Label>("Text_yester_rank"), reply.yesterday_rank);
  find<Label>("Text_desc")->setText(reply.desc);
  find<Label>("Text_user_reward")->setText(reply.award_str);
  _rewardNode->setVisible(reply.is_award);
  if (reply.is_get_award) _getRewardsButton->setEnabled(false);

  if (G_Settings->IsTv()) return Select(1);
  _selectIndex = 1;
  ShowSelCsb(NO_ROW);
}

void VorlaRankRichMan::FillRow(int place, const RankBoardRow& row) {
  const auto name = [place](std::string_view stem) { return fmt::format("{}_{}", stem, place); };
  find<Label>(name("Text_rank_name"))->setText(row.nickname);
  find<Label>(name("Text_rank_gold"))->setText("$" + GetConversionAmount(row.gold));

  const auto head = find<Sprite>(name("Sprite_rank_icon"));
  head->setVisible(true);
  ShowHeadPicture(*head, row.picture, row.picture2);

  const auto bar = find(name("Image_rank"));
  bar->setSize({BarWidth(row.gold, _rows.front().gold), bar->size().height});
}

void VorlaRankRichMan::MoveSelection(int rows) {
  Select(std::clamp<int>(_selectIndex + rows, 1, std::max<int>(1, std::ssize(_rows))));
}

void VorlaRankRichMan::ClaimReward() {
  if (_rewardNode->isVisible()) TouchTrigger::triggerTouchWithDelay(*_getRewardsButton);
}

void VorlaRankRichMan::Select(int place) {
  _selectIndex = place;
  ShowSelCsb(place);
  ShowSignTips();
}

/// Until a row is selected on a phone, a marker shows that rows can be tapped.
void VorlaRankRichMan::ShowSelCsb(int selected) {
  find("Node_marker")->setVisible(selected == NO_ROW);
  for (int place = 1; place <= ROW_COUNT; ++place) {
    RowButton(place)->setHighlighted(place == selected);
  }
}

void VorlaRankRichMan::ShowSignTips() {
  removeIfPresent(_signCsb);
  if (_rows.empty() || !_rows.at(_selectIndex - 1).signature) return;

  const auto row = RowButton(_selectIndex);
  const Rect rowBox = row->boundingBox();
  _signCsb = row->parent()->addChild(CreateCSBNodeWithAnimation("csb_vl_rank_tavlo_sign.csb"),
                                     BUBBLE_Z_ORDER);
  _signCsb->setPosition({rowBox.right() + BUBBLE_GAP, rowBox.center().y});
  _signCsb->find<Label>("Text_signature")->setText(*_rows.at(_selectIndex - 1).signature);
}

Handle<Widget> VorlaRankRichMan::RowButton(int place) const {
  return find<Widget>(fmt::format("Button_{}", place));
}

}  // namespace vorla
