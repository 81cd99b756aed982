/*
 * Turns the list of seat records into one player view per occupied seat. The constructor finds the
 * nine-patch of fixed parts once, namely the seat buttons and their two frames, while
 * ReloadPlayerView drops the views and builds them anew, taking the cards they held across. A view
 * handle is therefore good only until the next rebuild, and code that waits should look the view
 * up again by seat or player. Seat records speak of server seats, and the buttons, frames and
 * views are kept by client seat, with the seat maps between them.
 */
#include "app/dezhou/lobby/table/core/TableSeatsDZ.h"

#include <algorithm>

#include "app/dezhou/lobby/table/views/SeatAnimationsDZ.h"
#include "app/dezhou/lobby/table/views/SeatRingDZ.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {
namespace {

constexpr int SEAT_Z = 3;
constexpr int FRAME_Z = 1;
constexpr std::string_view SEAT_RING = "dezhou/table/dz_head_choosen.png";

}  // namespace

TableSeatsDZ::TableSeatsDZ(TableStageDZ& stage, std::vector<SeatRecordDZ> players,
                           std::vector<CardCode> cards)
    : _players(std::move(players)), _myCards(std::move(cards)), _stage(stage) {
  for (const ClientSeat seat : AllClientSeats()) {
    auto button = stage.Layout().find<Widget>("Button_hp_" + std::to_string(seat.Number()));
    _playerPlaceholderViews[seat.Index()] = button;
    auto selection = CreateCSBNodeWithAnimation("dezhou/csb_dz_head_choosen.csb", Playback::Loop);
    FillSeatRing(*selection->find("ring"), SEAT_RING);
    selection->setPosition(button->position());
    selection->setVisible(false);
    _headSelList[seat.Index()] = button->parent()->addChild(std::move(selection), FRAME_Z);
    auto glow = CreateSeatRing(SEAT_RING, Blend::Additive);
    glow->setPosition(button->position());
    // Client seat 1 starts with its glow on; the other glows wait for ShowGlow.
    glow->setVisible(seat.Number() == 1);
    _headSelList_1[seat.Index()] = button->parent()->addChild(std::move(glow), FRAME_Z);
  }
}

// Looks the seat up without inserting, so asking for an empty seat gives an empty handle and adds
// no entry to the map.
Handle<PlayerViewDZ> TableSeatsDZ::ViewAt(ClientSeat seat) const {
  const auto found = _playerViews.find(seat.Number());
  return found == _playerViews.end() ? Handle<PlayerViewDZ>() : found->second;
}

Handle<PlayerViewDZ> TableSeatsDZ::ViewOf(const IdDZ& player) const {
  for (const auto& [seat, view] : _playerViews) {
    if (view && view->_userData.player_id == player) return view;
  }
  return {};
}

std::vector<Handle<PlayerViewDZ>> TableSeatsDZ::Views() const {
  std::vector<Handle<PlayerViewDZ>> views;
  for (const auto& [seat, view] : _playerViews) {
    if (view) views.push_back(view);
  }
  return views;
}

bool TableSeatsDZ::IsMine(const IdDZ& player) const {
  return player == _stage.MyId();
}

void TableSeatsDZ::HideFrames() {
  for (const ClientSeat seat : AllClientSeats()) {
    _headSelList[seat.Index()]->setVisible(false);
    _headSelList_1[seat.Index()]->setVisible(false);
  }
}

// The test comes before the index, for a client seat that stands for none must not reach the
// array.
void TableSeatsDZ::ShowGlow(ClientSeat seat) {
  if (seat) _headSelList_1[seat.Index()]->setVisible(true);
}

void TableSeatsDZ::ShowSelection(ClientSeat seat) {
  if (seat) _headSelList[seat.Index()]->setVisible(true);
}

// Gives a freshly made view its cards. A translucent seat ignores the cards kept from the old view
// and takes the user's own hand from _myCards; the other seats get cards only once a deal has been
// seen.
void TableSeatsDZ::DealCards(PlayerViewDZ& view, const SeatRecordDZ& record, bool mine, bool dealt,
                             const std::vector<CardCode>& cards, bool handsShown) {
  if (record.is_translucent) {
    if (mine && !_myCards.empty()) {
      view._cardList = _myCards;
      view.ShowMyCardVal(_myCards);
    }
    view.SetIsTranslucent(true);
  } else if (dealt) {
    if (mine) {
      if (!cards.empty()) {
        view._cardList = cards;
        view.ShowMyCardVal(cards);
      }
    } else if (handsShown) {
      if (!cards.empty()) {
        view._cardList = cards;
        view.ShowMyCardVal(cards);
        view.MoveToHeadMiddle();
      } else {
        view.ShowSendCard();
      }
    } else {
      // For another player's hand that is not yet shown, ShowSendCard runs in either case, and
      // cards that are known are put on after it.
      view.ShowSendCard();
      if (!cards.empty()) {
        view._cardList = cards;
        view.ShowMyCardVal(cards);
      }
    }
  }
}

// Hides the view behind the animation for 2 seconds on a translucent seat and 1.5 on others. The
// delayed step names the player by table tag and id instead of touching the view, since a rebuild
// may have replaced it by then.
void TableSeatsDZ::PlaySitDown(const Handle<PlayerViewDZ>& view, const SeatRecordDZ& record) {
  view->setVisible(false);
  auto animation = create<SitAniDZ>(record.is_translucent, record.picture, view);
  animation->setPosition(view->position());
  SitAnimationDZ entry{_stage.DrawOn().addChild(std::move(animation), SEAT_Z),
                       ServerSeat::From(record.sit_id)};
  _sitAniDZList.push_back(entry);
  const Seconds wait = record.is_translucent ? 2 : 1.5;
  _stage.After(wait, [this, node = entry.node, id = record.player_id] {
    removeIfPresent(node);
    DispatchCustomEvent(SeatEvent::SHOWSELF, ShowSelfDZ{_stage.tag, id});
  });
}

void TableSeatsDZ::ReloadPlayerView(const Rebuild& rebuild) {
  const IdDZ me = _stage.MyId();
  _myPlayer.reset();
  for (const SeatRecordDZ& record : _players) {
    if (record.player_id == me) _myPlayer = record;
  }
  _myPlayerView = {};
  // This must come before the loops below, which ask the maps for seats. A user who is not seated
  // sees the table as mapped for server seat 1.
  _maps.TableSeatMapping(_myPlayer ? ServerSeat::From(_myPlayer->sit_id) : ServerSeat::From(1));

  // What the old views showed comes over to the new ones.
  bool dealt = false;
  // Keyed by server seat, because the client seat of the same player can change with the mapping
  // made above.
  std::map<int, std::vector<CardCode>> kept;
  for (const auto& [seat, view] : _playerViews) {
    if (!view) continue;
    // One old view that had finished its deal is enough to treat the whole table as dealt.
    dealt = dealt || view->IsSendCardEnd();
    kept[view->_userData.sit_id] = view->_cardList;
    view->removeFromParent();
  }
  _playerViews.clear();

  for (const ClientSeat client : AllClientSeats()) {
    const Handle<Widget> button = _playerPlaceholderViews[client.Index()];
    button->setOpacity(OPAQUE);
    const ServerSeat server = _maps.ServerOf(client);
    const auto record = std::find_if(_players.begin(), _players.end(), [&](const SeatRecordDZ& r) {
      return r.sit_id == server.Number();
    });
    if (record == _players.end()) continue;
    button->setOpacity(0);
    const bool mine = record->player_id == me;
    const auto keptHere = kept.find(server.Number());
    std::vector<CardCode> cards =
        keptHere == kept.end() ? std::vector<CardCode>() : keptHere->second;
    // An entry in kept, even an empty one, means that a view stood at this server seat before.
    // Only then does the user's empty list fall back to _myCards; a user who has just sat down has
    // no entry and gets no cards here.
    if (mine && keptHere != kept.end() && cards.empty()) cards = _myCards;

    auto made = create<PlayerViewDZ>(client, *record, mine, _stage.tag);
    made->setPosition(_stage.CentreOf(*button));
    Handle<PlayerViewDZ> view = _stage.DrawOn().addChild(std::move(made), SEAT_Z);

    DealCards(*view, *record, mine, dealt, cards, rebuild.handsShown);
    if (mine) _myPlayerView = view;
    _playerViews[client.Number()] = view;

    // Last, because the animation hides the view that has just been filled and registered.
    if (rebuild.sitting && *rebuild.sitting == server) PlaySitDown(view, *record);
  }
}

}  // namespace vorla::dz
