/*
 * Loads a rules layout chosen by fight type, then fills in the number who remain and the number of
 * hands.
 */
#include "app/lobby/contest/signup/classic/VorlaChampionRule.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/RuleFigures.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

std::string_view LayoutOf(FightType type) {
  switch (type) {
    case FightType::DALI: return "csb_vl_champion_rule_dali.csb";
    case FightType::DINGJU: return "csb_vl_champion_rule_dingju.csb";
    default: return "csb_vl_champion_rule.csb";
  }
}

}  // namespace

void VorlaChampionRule::OnCreate() {
  addCentered(CreateCSBNodeWithAnimation(LayoutOf(_room.fight_type)));
  // These two types use the default layout and keep its contents as they are, without figures.
  if (_room.fight_type == FightType::Unknown || _room.fight_type == FightType::JINJI) return;

  ShowRuleFigures(*this,
                  {.remaining = _room.elimination_remain_number, .hands = _room.round_number});
  // A showdown shares the DINGJU layout but needs its own text and picture. The run of spaces in
  // the text keeps a gap before 局, so trimming it would shift the words.
  if (_room.fight_type == FightType::DINGJU && _room.is_showdown) {
    find<Label>("Text_detail")
        ->setText("参赛选手打固定      局，按照地主或农民的胜利，发放相对应的奖励。");
    find<Sprite>("Sprite_gameplay")->setPicture("vl_registration_rule_gameplay_3.png");
  }
}

}  // namespace vorla
