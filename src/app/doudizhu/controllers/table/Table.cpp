/*
 * Sets up the state that the table's parts share, and their means of listening and making sound.
 * Model and seat listeners are handed to the layout to keep, which ties them to its lifetime.
 * Effects and voices pass through the catching-up test, so the parts need not repeat it.
 */
#include "app/doudizhu/controllers/table/Table.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/boards/CallGrabLordController.h"
#include "app/doudizhu/controllers/boards/LordExtraShowCardController.h"
#include "app/doudizhu/controllers/boards/PlayCardMustBoardController.h"
#include "app/doudizhu/controllers/boards/PlayCardOptionBoardController.h"
#include "engine/core/Log.h"

namespace vorla::ddz {

// The seats must be listed in the order of the VisiblePos values, because at() uses the position
// as an index.
Table::Table(Node& tableLayout, TableProperties properties, const Stakes& playedFor)
    : layout(tableLayout),
      effects(tableLayout.add<TableEffects>()),
      stakes(playedFor),
      model(std::move(properties)),
      seats{{TableSeat(tableLayout, VisiblePos::Right), TableSeat(tableLayout, VisiblePos::Me),
             TableSeat(tableLayout, VisiblePos::Left)}} {}

void Table::playEffect(std::string_view key) const {
  if (!isCatchingUp()) AudioHelper::playEffect(key);
}

void Table::say(const TableSeat& speaker, Voice voice) const {
  if (!isCatchingUp()) AudioHelper::playCardsEffect(speaker.player, voice);
}

void Table::onTableEvent(TableState entered, std::function<void()> handler) {
  layout->keep(model.addEventListener(entered, std::move(handler)));
}

void Table::onSeatEvent(PlayerState entered, const std::function<void(TableSeat&)>& handler) {
  for (TableSeat& each : seats) {
    // The closure refers to the seat inside this table, so the Table must not move while its
    // listeners live. The handler is copied for each seat.
    layout->keep(each.player.addEventListener(entered, [&each, handler] { handler(each); }));
  }
}

void Table::onSeatSettled(const std::function<void(TableSeat&)>& handler) {
  onSeatEvent(PlayerModel::WIN_EVENT, handler);
  onSeatEvent(PlayerModel::LOSE_EVENT, handler);
}

bool Table::checkSeated() const {
  // Before the seating, the player's own seat is not settled, and seat() would work out a wrong
  // position from it.
  if (!isSeated) logWarning("A reply names a seat, but nobody has been seated yet");
  return isSeated;
}

void dismissPokerControlDialogs() {
  // The table also calls this as it leaves the scene, when the components may no longer exist.
  if (!hasSceneComponents()) return;
  for (const std::string_view name :
       {CallGrabLordController::NAME, LordExtraShowCardController::NAME,
        PlayCardMustBoardController::NAME, PlayCardOptionBoardController::NAME}) {
    scenePopups().dismissPopupByName(name);
  }
}

}  // namespace vorla::ddz
