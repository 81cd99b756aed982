/*
 * Finds a game's cell by its place in the lobby list and presses it in code, and sends room
 * sign-ups to the server.
 */
#include "app/lobby/lobby/gifts/FirstGame.h"

#include "app/lobby/common/WireId.h"
#include "app/lobby/lobby/home/lists/VorlaHallRoomCell.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {
namespace {

// The enum value is the list index: Doudizhu is item 0, Holdem item 1.
Handle<VorlaHallRoomCell> CellOf(const VorlaMyListView& gameList, ListedGame game) {
  return gameList.item<VorlaHallRoomCell>(static_cast<int>(game));
}

}  // namespace

bool IsListed(const VorlaMyListView& gameList, ListedGame game) {
  return static_cast<bool>(CellOf(gameList, game));
}

void OpenListedGame(const VorlaMyListView& gameList, ListedGame game) {
  if (const auto cell = CellOf(gameList, game)) cell->OnGetButtonClick();
}

void SignUpForRoom(const WireId& room) {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::DDZ_SIGN_IN, Json::object({{"roomId", room.ToJson()}}));
}

}  // namespace vorla
