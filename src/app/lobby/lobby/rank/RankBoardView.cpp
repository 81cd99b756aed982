/*
 * Draws a leaderboard from one reply and the player's own line from the stored record. Creation
 * fills the player's name, head and gold and shows the empty notice; the SHOW_RANK event then
 * calls ReloadRank, which is virtual, so a derived board can add its own steps after the base has
 * filled the rows. OnCreate sends no request here; that is left to the derived class or its owner.
 */
#include "app/lobby/lobby/rank/RankBoardView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/MarqueeMarkup.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr double FULL_BAR_WIDTH = 1120;

float BarWidth(std::int64_t gold, std::int64_t topGold) {
  // The leader's gold is the full width: 500 against 2000 gives 280. A top of 0 is raised to 1 to
  // avoid dividing by zero, and the clamp keeps negative or larger amounts within the bar.
  const double share = static_cast<double>(gold) / std::max<double>(topGold, 1);
  return static_cast<float>(FULL_BAR_WIDTH * std::clamp(share, 0.0, 1.0));
}

void ShowPlace(Label& label, const std::string& text) {
  // Text such as "12|FF8800" is split into the place and its colour; with any other number of
  // parts the whole text is shown and the colour left alone.
  const auto parts = split(text, '|');
  const bool isColored = parts.size() == 2;
  label.setText(isColored ? parts[0] : text);
  if (isColored) label.setTextColor(ConvertHexToRGB(parts[1]));
}

}  // namespace

void RankBoardView::Request(RankType type) {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::SHOW_RANK,
                             Json::object({{"rankType", static_cast<int>(type)}}));
}

void RankBoardView::OnCreate() {
  addChild(CreateCSBNodeWithAnimation("csb_vl_rank_node.csb"));
  _rewardNode = find("Node_reward");
  _getRewardsButton = find<Button>("Button_get_rewards");

  const UserInfo& player = G_VorlaAllData->GetUserData().GetUserInfo();
  find<Label>("Text_user_nick_name")->setText(player.nickname);
  ShowHeadPicture(*find<Sprite>("Sprite_user_icon"), player.picture, player.picture2);
  ShowOwnGold(player.gold);

  ShowWhetherEmpty();
  AddCustomEvent(*this, VorlaEvent::SHOW_RANK, [this](const auto& reply) { ReloadRank(reply); });
  // Shows the text that comes with the event as a tip.
  AddCustomEvent(*this, VorlaEvent::GET_RANK_REWARD, ShowTips);
}

void RankBoardView::ShowOwnGold(std::int64_t gold) {
  find<Label>("Text_user_gold")->setText(GetConversionAmount(gold));
}

void RankBoardView::ReloadRank(const RankBoardReply& reply) {
  _rows = reply.user_info;
  // Rows must be stored and cut to ten before any is filled, since FillRow names nodes by place
  // and scales each bar to the first row.
  if (std::ssize(_rows) > ROW_COUNT) _rows.resize(ROW_COUNT);
  for (int place = 1; place <= std::ssize(_rows); ++place) {
    FillRow(place, _rows[place - 1]);
  }

  ShowPlace(*find<Label>("Text_user_rank"), reply.today_rank);
  ShowPlace(*find<Label>("Text_yester_rank"), reply.yesterday_rank);
  find<Label>("Text_desc")->setText(reply.desc);
  find<Label>("Text_user_reward")->setText(reply.award_str);
  _rewardNode->setVisible(reply.is_award);
  ShowWhetherEmpty();
}

void RankBoardView::ShowWhetherEmpty() {
  const auto notice = find<Widget>("Panel_empty");
  notice->setVisible(_rows.empty());
  notice->setHighlighted(_rows.empty() && G_Settings->IsTv());
}

void RankBoardView::FillRow(int place, const RankBoardRow& row) {
  const auto name = [place](std::string_view stem) { return fmt::format("{}_{}", stem, place); };
  find<Label>(name("Text_rank_name"))->setText(row.nickname);
  find<Label>(name("Text_rank_gold"))->setText("$" + GetConversionAmount(row.gold));

  const auto head = find<Sprite>(name("Sprite_rank_icon"));
  head->setVisible(true);
  ShowHeadPicture(*head, row.picture, row.picture2);

  const auto bar = find(name("Image_rank"));
  bar->setSize({BarWidth(row.gold, _rows.front().gold), bar->size().height});
}

}  // namespace vorla
