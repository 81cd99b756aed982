/*
 * Asks before leaving, and fills in the player's results once the server has sent them. `OnCreate`
 * builds the buttons and listens for the summary, `OnShow` requests it, and its arrival updates
 * the statistics and the free draws. Offline, the part about the draws is taken away at once.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxLogout.h"

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/player/LogoutSummary.h"
#include "engine/core/Random.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::string_view TIPS[] = {
#include "app/lobby/mainmgr/dialogs/LogoutTips.inc"
};

}  // namespace

void VorlaMsgBoxLogout::OnCreate() {
  _layout = AddLayout("csb_vl_logout.csb");
  const auto play = AddButton(*_layout, "Button_play", [this] { Close(); });
  const auto quit = AddButton(*_layout, "Button_quit", [] { G_VorlaMainMgr->EndGame(); });
  // The row runs from left to right, and wrapping lets either arrow key reach the other button.
  LinkRow({quit, play}, Wrap::Around);
  // Offline no summary comes, and there is no wheel to promise.
  if (G_Settings->GLOBAL_ISDANJI) ShowFreeDraws({});

  AddCustomEvent(*this, VorlaEvent::LOGOUT, [this](const LogoutSummary& summary) {
    ShowStatistics(summary);
    ShowFreeDraws(summary.free_lottery_count);
  });
}

void VorlaMsgBoxLogout::OnShow() {
  _layout->find<Label>("Text_tips")->setText(fmt::format("Tips：{}", G_Random->pick(TIPS)));
  // Sent only now that the listener from `OnCreate` is in place, so the answer cannot be missed.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGOUT);
}

void VorlaMsgBoxLogout::ShowStatistics(const LogoutSummary& summary) const {
  for (const char* name : {"Text_champion", "sprite_icon", "sprite_champion"}) {
    _layout->find(name)->setVisible(!summary.statistics.empty());
  }
  // Without an entry `front` would be undefined; the loop above has already hidden what belongs to
  // the results.
  if (summary.statistics.empty()) return;

  const auto& played = summary.statistics.front();
  // For any other game the caption of the layout stays.
  if (played.game == "ddz") _layout->find<Label>("Text_doudizhu")->setText("斗地主：");
  _layout->find<Label>("Text_all")->setText(fmt::format("{} 场", played.rounds));
  _layout->find<Label>("Text_champion")->setText(fmt::format("{} 场", played.champions));
}

void VorlaMsgBoxLogout::ShowFreeDraws(const std::string& text) const {
  _layout->find<Label>("Text_rotary_table_msg")->setText(text);
  if (!text.empty()) return;
  // With no wheel beside them, the statistics move to the middle of their parent: x 640 in one
  // that is 1280 wide. Nothing here brings the wheel back.
  _layout->find("Image_rotary_table")->setVisible(false);
  const auto statistics = _layout->find("Image_action");
  statistics->setX(statistics->parent()->size().center().x);
}

}  // namespace vorla
