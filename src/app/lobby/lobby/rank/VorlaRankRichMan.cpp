/*
 * Adds row selection and reward claiming to the shared board. Taps and keys both lead to Select,
 * which highlights a row and shows its signature bubble. After a reply a television starts on the
 * first row, while a phone starts with no highlight and a marker.
 */
#include "app/lobby/lobby/rank/VorlaRankRichMan.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

// Places count from 1, so 0 matches no row.
constexpr int NO_ROW = 0;
constexpr float BUBBLE_GAP = 8;
constexpr int BUBBLE_Z_ORDER = 10;

}  // namespace

void VorlaRankRichMan::OnCreate() {
  RankBoardView::OnCreate();
  for (int place = 1; place <= ROW_COUNT; ++place) {
    RowButton(place)->onClick([this, place] { Select(place); });
  }
  BindClaimButton();
}

void VorlaRankRichMan::BindClaimButton() {
  AddCustomEvent(*this, VorlaEvent::GET_RANK_REWARD,
                 [this] { _getRewardsButton->setEnabled(false); });
  _getRewardsButton->onClick([] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_RANK_REWARD); });
  if (G_Settings->IsTv()) return;
  _getRewardsButton->setPictures("rank/r_get0_rank_tavlo_m.png", "rank/r_get1_rank_tavlo_m.png",
                                 "rank/r_get2_rank_tavlo.png");
}

void VorlaRankRichMan::ReloadRank(const RankBoardReply& reply) {
  RankBoardView::ReloadRank(reply);
  for (int place = 1; place <= ROW_COUNT; ++place) {
    // With 3 rows, buttons 4 to 10 are disabled, as Select would look up a row that is not there.
    RowButton(place)->setEnabled(place <= std::ssize(_rows));
  }
  if (reply.is_get_award) _getRewardsButton->setEnabled(false);

  if (G_Settings->IsTv()) return Select(1);
  _selectIndex = 1;
  ShowSelCsb(NO_ROW);
}

void VorlaRankRichMan::MoveSelection(int rows) {
  // The upper bound is at least 1, since clamp needs its low bound not above the high one. With 3
  // rows, down from 3 stays at 3.
  Select(std::clamp<int>(_selectIndex + rows, 1, std::max<int>(1, std::ssize(_rows))));
}

void VorlaRankRichMan::ClaimReward() {
  // The key goes through the button, so its click handler sends the request.
  if (_rewardNode->isVisible()) TouchTrigger::triggerTouchWithDelay(*_getRewardsButton);
}

void VorlaRankRichMan::Select(int place) {
  _selectIndex = place;
  ShowSelCsb(place);
  ShowSignTips();
}

/// Until a row is selected on a phone, a marker shows that rows can be tapped.
void VorlaRankRichMan::ShowSelCsb(int selected) {
  find("Node_marker")->setVisible(selected == NO_ROW && !_rows.empty());
  for (int place = 1; place <= ROW_COUNT; ++place) {
    RowButton(place)->setHighlighted(place == selected && place <= std::ssize(_rows));
  }
}

void VorlaRankRichMan::ShowSignTips() {
  // The old bubble goes first, even when the new row has no signature; the empty check must
  // precede at(), which would throw.
  removeIfPresent(_signCsb);
  if (_rows.empty() || !_rows.at(_selectIndex - 1).signature) return;

  const auto row = RowButton(_selectIndex);
  const Rect rowBox = row->boundingBox();
  // The bubble shares the row's parent, so the row's box can place it: 8 to the right, at
  // mid-height.
  _signCsb = row->parent()->addChild(CreateCSBNodeWithAnimation("csb_vl_rank_tavlo_sign.csb"),
                                     BUBBLE_Z_ORDER);
  _signCsb->setPosition({rowBox.right() + BUBBLE_GAP, rowBox.center().y});
  _signCsb->find<Label>("Text_signature")->setText(*_rows.at(_selectIndex - 1).signature);
}

Handle<Widget> VorlaRankRichMan::RowButton(int place) const {
  return find<Widget>(fmt::format("Button_{}", place));
}

}  // namespace vorla
