/*
 * Fills the rows of the final and the running standings from a rank record; both show rank, name
 * and prize, the running one a score as well.
 */
#include "app/lobby/contest/standings/StandingsCells.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/Prize.h"
#include "app/lobby/contest/RankMark.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxRankInEndCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_rank_in_end_cell.csb"));
  ShowRankMark(*this, _row.rank);
  find<Label>("Text_name")->setText(_row.nickname);
  find<Label>("Text_reward")->setText(PrizeOf(_row.rewards).text);
}

void VorlaMsgBoxRankInGameCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_rank_in_game_cell.csb"));
  ShowRankMark(*this, _row.rank);
  // In extra time a notice that the fight goes on replaces the name.
  find<Label>("Text_name")->setText(_isExtra ? "加时赛争夺中..." : _row.nickname);
  find<Label>("Text_score")->setText(_isExtra ? "" : std::to_string(_row.score));
  const std::string prize = PrizeOf(_row.rewards).text;
  // A row without a prize says so here, where the final standings leave the label empty.
  find<Label>("Text_reward")->setText(prize.empty() ? "无" : prize);
}

}  // namespace vorla
