/*
 * Joins the parts of the table on one stage and holds the operations that need several of them.
 * PlayStart readies the table for a new hand, OnPlaying draws a hand already under way from the
 * snapshot, and both sit-down and stand-up go through Replace. The order inside these matters: old
 * things are cleared before new ones are drawn, and whatever follows a seat is moved after the
 * seats themselves.
 */
#include "app/dezhou/lobby/table/core/TableCoreDZ.h"

#include "app/lobby/common/Formats.h"
#include "engine/core/Clock.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {

// Each part takes references to those before it. C++ initialises members in the order the class
// declares them, so that order must match this one.
TableCoreDZ::TableCoreDZ(Handle<Node> layout, TableSetupDZ setup, TableSnapshotDZ data)
    : _stage{layout, std::move(setup), std::move(data), this},
      seats(_stage, _stage._data.table.sits, _stage._data.my_card),
      chips(_stage),
      cards(_stage, seats),
      betting(_stage, seats, chips, cards),
      showdown(_stage, seats, chips, cards, betting) {
  _currentTimeText = layout->find<Label>("Text_current_time");
  _currentTimeText->setText(TimeText(G_Clock->now()));
  // The reveal ends the playing state that PlayStart sets.
  showdown.onReveal = [this] { _tableState = TableStateDZ::Waiting; };
}

void TableCoreDZ::ReloadPlayerView(std::optional<ServerSeat> sitting) {
  // Passes on whether the hands are already shown, so that a redraw of the seats takes it into
  // account.
  seats.ReloadPlayerView({.sitting = sitting, .handsShown = cards._isShowCardsEnd});
  showdown.PlaceMarks();
}

void TableCoreDZ::PlayStart() {
  _tableState = TableStateDZ::Playing;
  ClearTable();
  // What the last hand left on the seats goes, even without a redraw of the seats between hands.
  for (const auto& view : seats.Views()) {
    // Brings folded seats back; the deal would otherwise pass them over.
    view->SetIsTranslucent(false);
    view->_cardList.clear();
    for (int card : {1, 2}) {
      DrawCardMarks(*view->Card(card), std::nullopt);
      view->Card(card)->setPicture(CARD_BACK);
    }
  }
}

void TableCoreDZ::ClearTable() {
  cards.ClearTable();
  showdown.ClearTable();
  // Without this, EndDeal could show the last hand's cards when the user gets none in the new one.
  seats._myCards.clear();
  for (const auto& view : seats.Views())
    view->HideCards();
  chips.ClearTable();
  betting.RemoveBadge();
  betting.RemoveRing();
  _stage.Turns().HideAll();
}

// Everything is put in place at once, without the flights and flips of a live deal.
void TableCoreDZ::OnPlaying() {
  const TableSnapshotDZ& data = _stage._data;
  for (const auto& view : seats.Views()) {
    if (!view->GetIsTranslucent()) view->ShowSendCard();
  }
  if (seats._myPlayerView && !seats._myCards.empty()) {
    seats._myPlayerView->_cardList = seats._myCards;
    seats._myPlayerView->ShowMyCardVal(seats._myCards);
  }
  for (std::size_t i = 0; i < data.cards.size() && i < BOARD_SIZE; ++i) {
    // The snapshot's first card belongs to spot 1.
    cards.PlaceBoardCard(static_cast<int>(i) + 1, data.cards[i]);
  }
  for (const SeatRecordDZ& record : seats._players) {
    if (record.curr_wager <= 0) continue;
    if (const ClientSeat seat = seats.ClientOf(record.sit_id)) {
      chips.ShowSpot(chips.BetSpot(seat), record.curr_wager);
    }
  }
  // Clears an earlier turn before the branches below open the current one.
  betting.RemoveRing();
  _stage.Turns().HideAll();
  // A resumed hand has been dealt, as a hand dealt here would be.
  cards._isSendCardsEnd = true;
  // No seat has the turn when the id is not above zero, and then neither ring nor light is drawn.
  if (data.turn_id > 0) {
    const ServerSeat turn = ServerSeat::From(data.turn_id);
    betting.LightMoveAni(seats.ClientOf(turn));
    auto view = seats.ViewOf(turn);
    if (view && view == seats._myPlayerView) {
      // Works like TurnOperation, but hands on the time still left in place of a full turn.
      if (_stage.Turns().OnMyTurn(data.buttons.value_or(TurnButtonsDZ{}), data.free_cd)) {
        betting.StartRing(turn, data.free_cd);
      }
    } else if (view) {
      betting.StartRing(turn, data.free_cd);
      _stage.Turns().OnOthersTurn(data.auto_control_show_view);
    }
  }
  cards.ShowHandName(data.card_type_str);
}

void TableCoreDZ::PlayerJackpotChange(const PotRecordDZ& record) {
  betting.RemoveRing();
  _stage.Turns().HideAll();
  // The bets leave at 0.3 seconds and fly for 0.2, so they land at 0.5; the main pot is drawn at
  // 0.6, after they are in.
  _stage.After(0.3, [this, record] {
    betting.RemoveBadge();
    for (const auto& view : seats.Views())
      view->RestoreNickName();
    chips.GatherBets(record);
  });
  _stage.After(0.6, [this, pot = record.main_pot] { chips.ShowMainPot(pot); });
}

void TableCoreDZ::Replace(const SeatingDZ& seating, std::optional<ServerSeat> sitting,
                          std::optional<ServerSeat> leaving) {
  // The new players must be in place first, as the redraw and the bets below work from them.
  seats._players = seating.sits;
  ReloadPlayerView(sitting);
  // Comes after the redraw, because the button, ring and badge take their places from the new
  // views.
  betting.FollowSeats(seating.dealer_sit_id, leaving);
  // After a move a spot may belong to another player, so all bets are hidden and then laid out
  // again from the records.
  for (ChipSpotDZ& spot : chips._chipsNumSpriteList)
    chips.HideSpot(spot);
  for (const SeatRecordDZ& record : seats._players) {
    if (record.curr_wager <= 0) continue;
    if (const ClientSeat seat = seats.ClientOf(record.sit_id)) {
      chips.ShowSpot(chips.BetSpot(seat), record.curr_wager);
    }
  }
  for (SitAnimationDZ& animation : seats._sitAniDZList) {
    // An animation without a node is over; update() takes it off the list.
    if (!animation.node) continue;
    if (auto view = seats.ViewOf(animation.sitId)) animation.node->setPosition(view->position());
  }
}

void TableCoreDZ::PlayerSitDown(const SitDownRecordDZ& message) {
  std::optional<ServerSeat> sitting;
  if (message.sit_id) sitting = ServerSeat::From(*message.sit_id);
  Replace(message.seating, sitting, std::nullopt);
}

void TableCoreDZ::PlayerStandUp(const StandUpRecordDZ& message) {
  std::optional<ServerSeat> leaving;
  if (message.sit_id) leaving = ServerSeat::From(*message.sit_id);
  Replace(message.seating, std::nullopt, leaving);
  // Only the user's own leaving clears the cards and the name of the hand.
  if (seats.IsMine(message.player_id)) {
    seats._myCards.clear();
    cards.HideHandName();
  }
}

void TableCoreDZ::update() {
  betting.update();
  // Removes one finished animation per call, and only from the front. The test for an empty list
  // must come first, as front() needs an element.
  if (!seats._sitAniDZList.empty() && !seats._sitAniDZList.front().node) {
    seats._sitAniDZList.erase(seats._sitAniDZList.begin());
  }
  _currentTimeText->setText(TimeText(G_Clock->now()));
}

}  // namespace vorla::dz
