/*
 * Handles the top seats, which exist only on the phone. Taking a seat sends a request, and the
 * seat fills when the server's seat message updates the model. Bets from seated players update the
 * gold shown at the seat and send chips from there to the desk. Off the phone both message
 * handlers return without effect.
 */
#include "app/niuniu/controllers/table/NiuNiuSeatsFlow.h"

#include <string>

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/models/Amounts.h"

namespace vorla::nn {

NiuNiuSeatsFlow::NiuNiuSeatsFlow(Node& host, Node& table, NiuNiuTableModel& model,
                                 NiuNiuTableViews& views)
    : _host(host),
      _table(table),
      _model(model),
      _views(views),
      _phone(G_Settings->DEVICE_MODEL == DeviceModel::Mobile) {}

// The callbacks capture this and are registered on the host, so this object has to live as long as
// they can fire.
void NiuNiuSeatsFlow::BindListeners() {
  AddCustomEvent(_host, NNEvent::NiuNiu_UpdateSeat,
                 [this](const UpdateSeatPush& push) { handleNiuNiu_UpdateSeat(push); });
  AddCustomEvent(_host, NNEvent::NiuNiu_B_Wagered_seat,
                 [this](const WageredSeatPush& push) { handleNiuNiu_B_Wagered_seat(push); });
}

void NiuNiuSeatsFlow::handleNiuNiu_UpdateSeat(const UpdateSeatPush& push) {
  if (!_phone) return;
  _model.seats.TakeSeats(push.seat_info);
  setTopPlayer();
}

// In this push, num is the amount staked and bet is the gold shown for the player afterwards.
// Without a seat or a position it is ignored, as it is for an empty seat.
void NiuNiuSeatsFlow::handleNiuNiu_B_Wagered_seat(const WageredSeatPush& push) {
  if (!_phone || !push.seat_id || !push.position) return;
  const int seat = *push.seat_id;
  if (!_model.seats.IsSeated(seat)) return;
  if (push.bet) _views.topSeats->ShowGold(seat, *push.bet);
  // The check is given the banker's id and this player, since only chips of other seated players
  // are thrown here.
  if (push.num > 0 && _model.seats.SeatsOther(seat, _model.queue.bankerId(), _model.me)) {
    const int area = *push.position;
    _views.deskBets->createDesktopBet({.area = area,
                                       .newTotal = _model.desk.desktopBet[area - 1] + push.num,
                                       .from = seat,
                                       .sound = std::string(AudioHelper::OTHER_BET)});
  }
  if (_model.me.IsMe(_model.seats[seat].player_id) && push.bet) _model.me.setMyBet(*push.bet);
}

// Takes nothing locally. A player who already sits, or who touches a taken seat, is ignored
// silently; one with too little gold is sent to the shop instead of the server.
void NiuNiuSeatsFlow::sitDown(int seat) {
  if (seat < 1) return;
  const NiuNiuSeats& seats = _model.seats;
  if (seats.SeatsMe(_model.me) || seats.IsSeated(seat)) return;
  const std::int64_t myCoin = _model.me.myCoin;
  if (!seats.MaySitDown(myCoin)) {
    showPopTip(TYPE_GOTOSHOP,
               fmt::format("土豪，金币高于{}万才能坐下",
                           getNum(seats.config_sitdown_min_limit, 10'000, 4)),
               0, myCoin);
    return;
  }
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_SitDown, Json::object({{"position", seat}}));
}

void NiuNiuSeatsFlow::setTopPlayer() {
  if (_phone) _model.seats.setTopPlayer(_model.me);
}

Vec2 NiuNiuSeatsFlow::SpotPosition(int spot) const {
  if (_model.seats.IsSeated(spot)) return _views.topSeats->spot(spot);
  // An empty seat falls back to the crowd's node, while a spot outside the seats keeps its own.
  // Node names count one lower, so spot 10 looks up sp_player9.
  const int node = spot >= 1 && spot <= SEAT_COUNT ? CROWD_SPOT : spot;
  return _table.find(fmt::format("sp_player{}", node - 1))->position();
}

}  // namespace vorla::nn
