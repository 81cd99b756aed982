/*
 * Offers two games, each with a button and a card that lead to the same choice. A choice presses
 * the game's cell in the lobby list, runs the matching token action and closes the box. Doudizhu
 * can also lead on to the room named in the gift, while backing out opens no game.
 */
#include "app/lobby/lobby/gifts/VorlaMsgBoxNewNoviceGift.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/lobby/gifts/FirstGame.h"
#include "app/lobby/mainmgr/NewPlayer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {
namespace {

// Also the fallback for a room id that does not read as an integer, so such a gift leads to no
// room.
constexpr RoomId NO_ROOM = 0;
constexpr RoomId RED_ENVELOPE_ROOM = 2000000;

}  // namespace

void VorlaMsgBoxNewNoviceGift::OnCreate() {
  const auto layout = AddLayout("csb_vl_novice_gift_new.csb");
  BindCloseButton(*layout);
  const auto left = AddChoice(*layout, "Button_left", "Button_ddz", [this] { ChooseDoudizhu(); });
  const auto right = AddChoice(*layout, "Button_right", "Button_dz", [this] { ChooseHoldem(); });
  LinkRow({left, right}, Wrap::Around);
}

Handle<Widget> VorlaMsgBoxNewNoviceGift::AddChoice(const Node& layout, std::string_view button,
                                                   std::string_view card,
                                                   const std::function<void()>& choose) {
  const auto picture = layout.find<Widget>(card);
  picture->onClick(choose);
  // The focus belongs to the button, but the card is what lights up, so the card follows the
  // button's state.
  keep(layout.find<Widget>(button)->watchState(
      [picture](const WidgetState& state) { picture->setHighlighted(state.focused); }));
  return AddButton(layout, button, choose);
}

// Without a list, the game and room are skipped but the box still finishes. With a list that lacks
// the game, the click does nothing and the box stays open.
void VorlaMsgBoxNewNoviceGift::ChooseDoudizhu() {
  if (_hallListView) {
    if (!IsListed(*_hallListView, ListedGame::Doudizhu)) return;
    OpenListedGame(*_hallListView, ListedGame::Doudizhu);
    EnterFirstRoom();
  }
  G_VorlaAllData->GetTakeTokenActiion().ActionNoviceLeft();
  Close();
}

void VorlaMsgBoxNewNoviceGift::EnterFirstRoom() const {
  // Room 2000000 opens its own sign-up box, 0 does nothing, and another id such as 1234 is signed
  // up for at once, in the form the server sent.
  const RoomId room = _gift.room_id.ToJson().integerOr(NO_ROOM);
  if (room == RED_ENVELOPE_ROOM) {
    OpenBox(BOX_TYPE::MB_DDZ_RED_ENVELOPE_SIGN_UP, ContestRoom{.id = room});
  } else if (room != NO_ROOM) {
    SignUpForRoom(_gift.room_id);
  }
}

void VorlaMsgBoxNewNoviceGift::ChooseHoldem() {
  if (_hallListView) {
    if (!IsListed(*_hallListView, ListedGame::Holdem)) return;
    // Set before the cell is pressed, so that whatever the press runs already sees it.
    G_Settings->GLOBAL_AUTODZ = true;
    OpenListedGame(*_hallListView, ListedGame::Holdem);
  }
  G_VorlaAllData->GetTakeTokenActiion().ActionNoviceRight();
  Close();
}

void VorlaMsgBoxNewNoviceGift::OnKeypadBack() {
  AskForNewPlayersWheel();
  G_VorlaAllData->GetTakeTokenActiion().ActionNoviceBack();
  Close();
}

}  // namespace vorla
