#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

/// The day's gift to a new player. It leads to the contest rooms, and on the first day into one.
class VorlaMsgBoxNoviceGift : public VorlaMsgBox {
public:
  VorlaMsgBoxNoviceGift(NoviceGift gift, Handle<VorlaMyListView> gameList)
      : _gift(std::move(gift)), _hallListView(std::move(gameList)) {}

protected:
  void OnCreate() override;
  void OnClose() override;

private:
  void ShowGold(const Node& layout) const;
  void ShowDaysLeft(const Node& layout) const;
  void OnConfirmClick();
  void GotoRoom() const;
  bool IsFirstDay() const { return _gift.day == 1; }

  NoviceGift _gift;
  Handle<VorlaMyListView> _hallListView;
};

}  // namespace vorla
