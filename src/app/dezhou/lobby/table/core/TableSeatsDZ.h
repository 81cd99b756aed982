#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "app/dezhou/lobby/table/core/TableStageDZ.h"
#include "app/dezhou/lobby/table/models/Seats.h"
#include "app/dezhou/lobby/table/views/PlayerViewDZ.h"

namespace vorla {
class Widget;
}

namespace vorla::dz {

/// A newcomer's sit-down animation, for its server seat while it runs.
struct SitAnimationDZ {
  Handle<Node> node;
  ServerSeat sitId;
};

/// The seats: both seat maps, one view for each occupied seat, the user's own seat and cards.
class TableSeatsDZ {
public:
  TableSeatsDZ(TableStageDZ& stage, std::vector<SeatRecordDZ> players, std::vector<CardCode> cards);

  /// How the seats were last left, for a rebuild.
  struct Rebuild {
    std::optional<ServerSeat> sitting;  ///< a newcomer, who plays the sit-down animation
    bool handsShown = false;
  };
  void ReloadPlayerView(const Rebuild& rebuild);

  /// The view at a client seat, of a server seat, or of a player.
  Handle<PlayerViewDZ> ViewAt(ClientSeat seat) const;
  Handle<PlayerViewDZ> ViewOf(ServerSeat seat) const { return ViewAt(ClientOf(seat)); }
  Handle<PlayerViewDZ> ViewOf(const IdDZ& player) const;
  std::vector<Handle<PlayerViewDZ>> Views() const;

  ClientSeat ClientOf(ServerSeat seat) const { return _maps.ClientOf(seat); }
  ClientSeat ClientOf(int seat) const { return ClientOf(ServerSeat::From(seat)); }
  ServerSeat ServerOf(ClientSeat seat) const { return _maps.ServerOf(seat); }

  bool IsMine(const IdDZ& player) const;
  bool Seated() const { return static_cast<bool>(_myPlayerView); }

  Handle<Widget> SeatButton(ClientSeat seat) const { return _playerPlaceholderViews[seat.Index()]; }

  /// The remote control's frames on a seat.
  void HideFrames();
  void ShowGlow(ClientSeat seat);
  void ShowSelection(ClientSeat seat);

  std::vector<SeatRecordDZ> _players;
  std::map<int, Handle<PlayerViewDZ>> _playerViews;  ///< by client seat
  std::optional<SeatRecordDZ> _myPlayer;
  Handle<PlayerViewDZ> _myPlayerView;
  std::vector<CardCode> _myCards;
  std::vector<SitAnimationDZ> _sitAniDZList;
  std::array<Handle<Widget>, SEAT_COUNT> _playerPlaceholderViews;
  std::array<Handle<Node>, SEAT_COUNT> _headSelList;
  std::array<Handle<Node>, SEAT_COUNT> _headSelList_1;

private:
  void DealCards(PlayerViewDZ& view, const SeatRecordDZ& record, bool mine, bool dealt,
                 const std::vector<CardCode>& cards, bool handsShown);
  void PlaySitDown(const Handle<PlayerViewDZ>& view, const SeatRecordDZ& record);

  TableStageDZ& _stage;
  SeatMaps _maps;
};

}  // namespace vorla::dz
