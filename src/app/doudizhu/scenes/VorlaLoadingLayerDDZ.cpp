/*
 * Fills the wait screen with the contest's name, start time and rule, and hides the panel for a
 * red-envelope contest. Once shown, it calls the module manager's loading update every frame, so
 * this layer gives loading its beat.
 */
#include "app/doudizhu/scenes/VorlaLoadingLayerDDZ.h"

#include <fmt/core.h>

#include "app/lobby/contest/StartText.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

// An unknown rule gives no text, and OnCreate then leaves the layout's own in place. The switch
// has no default, so a compiler that warns of unhandled enumerators can point out a new FightType.
std::optional<std::string_view> ruleText(FightType rule) {
  switch (rule) {
    case FightType::DALI: return "打立出局";
    case FightType::DINGJU: return "定局积分";
    case FightType::BOTH: return "打立出局+定局积分";
    case FightType::JINJI: return "晋级赛";
    case FightType::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace

VorlaLoadingLayerDDZ::VorlaLoadingLayerDDZ(VorlaModuleMgr& moduleMgr, ContestRoom roomDetail)
    : VorlaModuleLayer(moduleMgr), _roomDetail(std::move(roomDetail)) {}

void VorlaLoadingLayerDDZ::OnCreate() {
  const auto layout = AddLayout("csb_vl_wait_for_start.csb");
  layout->find<Label>("Text_room_name")->setText(_roomDetail.name);
  layout->find<Label>("Text_start_time")->setText(StartText(_roomDetail));
  if (const auto rule = ruleText(_roomDetail.fight_type)) {
    layout->find<Label>("Text_room_rule")->setText(*rule);
  }
  // The panel holds every text.
  layout->find("Image_back")
      ->setVisible(_roomDetail.enroll_type != ContestKind::RedEnvelopeContest);
}

void VorlaLoadingLayerDDZ::OnShow() {
  everyFrame([this] { _moduleMgr->OnLoadingUpdate(); });
}

}  // namespace vorla::ddz
