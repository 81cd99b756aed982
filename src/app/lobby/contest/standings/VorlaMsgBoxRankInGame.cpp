/*
 * Builds the box once from a snapshot of the standings: room and table figures, a rules panel, the
 * player's own rank and the list of ranks. Extra time has its own rules layout, blanks the labels
 * of the own rank and cuts the list to one row.
 */
#include "app/lobby/contest/standings/VorlaMsgBoxRankInGame.h"

#include "app/lobby/contest/RuleFigures.h"
#include "app/lobby/contest/standings/StandingsCells.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

std::string_view RulesLayoutOf(const ContestStandings& standings) {
  // Extra time is tested first because it outranks the kind: a DALI contest in extra time gets the
  // extra-time panel, not its own.
  if (standings.isExtra) return "csb_vl_rank_rule_extra_time.csb";
  switch (standings.type) {
    case FightType::DALI: return "csb_vl_rank_rule_dali.csb";
    case FightType::DINGJU: return "csb_vl_rank_rule_dingju.csb";
    default: return "csb_vl_rank_rule_both.csb";
  }
}

}  // namespace

void VorlaMsgBoxRankInGame::OnCreate() {
  // RulesLayoutOf would give these two kinds its default panel without complaint, so they are
  // caught before anything is built.
  expect(_standings.type != FightType::Unknown && _standings.type != FightType::JINJI,
         "the standings are of an unknown kind of contest");
  AddLayout("csb_vl_rank_in_game.csb");
  BindCloseButton(*this);
  find<Label>("Text_room_name")->setText(_standings.roomName);
  find<Label>("Text_remain_table")->setText(std::to_string(_standings.tableNum));
  ShowRules();
  ShowOwnRank();
  ReloadRankListView();
}

void VorlaMsgBoxRankInGame::ShowRules() {
  const auto panel =
      find("Node_rules")->addCentered(CreateCSBNodeWithAnimation(RulesLayoutOf(_standings)));
  ShowRuleFigures(*panel,
                  {.remaining = _standings.eliminationRemainNum, .hands = _standings.roundNum});
}

void VorlaMsgBoxRankInGame::ShowOwnRank() {
  if (_standings.isExtra) {
    find<Label>("Text_rank_label")->setText("");
    find<Label>("Text_rank_split")->setText("");
    return;
  }
  find<Label>("Text_cur_rank")->setText(std::to_string(_standings.myRank));
  find<Label>("Text_max_rank")->setText(std::to_string(_standings.playerNum));
}

void VorlaMsgBoxRankInGame::ReloadRankListView() {
  const auto list = VorlaMyListView::Replace(find<ListView>("List_ranks"));
  for (const ContestRankRow& row : _standings.ranks) {
    list->addItem(create<VorlaMsgBoxRankInGameCell>(list->itemCount(), row, _standings.isExtra));
    // The cell shows a notice instead of a name in extra time, so one row is enough. The break
    // comes after addItem, so the first row is still added.
    if (_standings.isExtra) break;
  }
  AddButton(list);
}

void VorlaMsgBoxRankInGame::OnHighlightButton(const Handle<Widget>& /*control*/) {
  // The list is the one control: the ring round it says where the arrows go.
  find("Image_list_focus")->setVisible(true);
}

}  // namespace vorla
