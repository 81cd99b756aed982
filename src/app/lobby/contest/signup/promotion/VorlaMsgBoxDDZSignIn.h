/*
 * Declares the sign-up box, which keeps only the id of its room and takes the rest from replies.
 * The keys drive _scroller over the list that _list refills.
 */
#pragma once

#include "app/lobby/contest/signup/promotion/StepScroller.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"

namespace vorla {

/// Tells about a promotion contest, and signs the player up.
class VorlaMsgBoxDDZSignIn : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxDDZSignIn(const ContestRoom& room) : _roomId(room.id) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;

private:
  void ShowInfo(const PromotionRoomInfo& info);
  void ReloadRecordListView(const std::vector<PromotionRewardRow>& rows);
  void CheckCanUpOrDown();
  void RandomPlayNum(const EntrantDrift& drift);
  void Drift(const EntrantDrift& drift);
  void CountTo(std::int64_t target);
  void ShowEntrants(std::int64_t count);

  RoomId _roomId;
  Handle<VorlaMyListView> _list;
  StepScroller _scroller;
  // Follows the label even in mid-count, so that a new drift starts from the number the player
  // sees.
  std::int64_t _entrants = 0;
  // Active once drifting has begun, which keeps later replies from starting it again.
  Ticket _drifting;
};

}  // namespace vorla
