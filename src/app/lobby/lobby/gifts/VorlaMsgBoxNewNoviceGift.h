/*
 * A box that keeps the received gift and a handle to the lobby's game list until the player picks
 * one of two games.
 */
#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

/// Lets a new player choose the game to start with.
class VorlaMsgBoxNewNoviceGift : public VorlaMsgBox {
public:
  VorlaMsgBoxNewNoviceGift(ReceivedGift gift, Handle<VorlaMyListView> gameList)
      : _gift(std::move(gift)), _hallListView(std::move(gameList)) {}

protected:
  void OnCreate() override;
  void OnKeypadBack() override;

private:
  // Returns the button, not the card, for the caller to link into the focus row.
  Handle<Widget> AddChoice(const Node& layout, std::string_view button, std::string_view card,
                           const std::function<void()>& choose);
  void ChooseDoudizhu();
  void ChooseHoldem();
  void EnterFirstRoom() const;

  ReceivedGift _gift;
  // May be empty; the choices then open no game.
  Handle<VorlaMyListView> _hallListView;
};

}  // namespace vorla
