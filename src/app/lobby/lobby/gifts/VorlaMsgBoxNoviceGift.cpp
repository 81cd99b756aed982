/*
 * Shows the day's gold and the days left, and leads to the Doudizhu cell. On day one closing the
 * box goes there and signs up for the gift's room; on later days the confirm button goes there
 * without a sign-up.
 */
#include "app/lobby/lobby/gifts/VorlaMsgBoxNoviceGift.h"

#include "app/lobby/lobby/gifts/FirstGame.h"
#include "app/lobby/userdata/records/rewards/Reward.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxNoviceGift::OnCreate() {
  const auto layout = AddLayout("csb_vl_novice_gift.csb");
  BindCloseButton(*layout);
  AddButton(*layout, "btnGoto", [this] { OnConfirmClick(); });
  ShowGold(*layout);
  ShowDaysLeft(*layout);
}

void VorlaMsgBoxNoviceGift::ShowGold(const Node& layout) const {
  for (const RewardEntry& entry : SplitReward(_gift.reward)) {
    if (entry.kind == RewardEntry::Kind::Gold) layout.find<Label>("getGold")->setText(entry.amount);
  }
}

void VorlaMsgBoxNoviceGift::ShowDaysLeft(const Node& layout) const {
  // With remain_day at 0 or below the last-day picture shows; from 1 up, the remaining-days one.
  const bool isLastDay = _gift.remain_day <= 0;
  layout.find("Sprite_last_time")->setVisible(isLastDay);
  layout.find("Sprite_remaining")->setVisible(!isLastDay);
  layout.find<Label>("Text_remaining")->setText(std::to_string(_gift.remain_day));
}

void VorlaMsgBoxNoviceGift::OnConfirmClick() {
  // On day one OnClose makes the move, so doing it here too would repeat the sign-up.
  if (!IsFirstDay()) GotoRoom();
  Close();
}

void VorlaMsgBoxNoviceGift::OnClose() {
  if (IsFirstDay()) GotoRoom();
}

void VorlaMsgBoxNoviceGift::GotoRoom() const {
  if (!_hallListView) return;
  OpenListedGame(*_hallListView, ListedGame::Doudizhu);
  if (IsFirstDay()) SignUpForRoom(_gift.roomId);
}

}  // namespace vorla
