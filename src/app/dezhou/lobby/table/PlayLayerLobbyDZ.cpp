/*
 * Joins the table's parts: it passes server events to the core, which holds seats, cards, chips
 * and showdown, and turns keys and touches into requests. OnCreate builds the controls and the
 * core, OnShow draws the snapshot, starts listening and reports that loading is complete, and
 * OnClose undoes what OnShow set globally. While the app is in the background, and until the
 * server answers the return, _lockSocketTCP makes the game events fall away; BackInGame then
 * rebuilds the table from a fresh snapshot. _selection is shared by keys and clicks and names
 * either a seat or the tip button.
 */
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/boxes/InfoBoxesDZ.h"
#include "app/dezhou/lobby/marquee/MarqueeDZ.h"
#include "app/dezhou/lobby/table/core/HoldemUserDZ.h"
#include "app/dezhou/lobby/table/live/LiveTurnControlsDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/core/Random.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {
namespace {

constexpr Seconds GLOW_AFTER = 3;
constexpr int TICKER_Z = 6;

/// Listens while the foreground's answer is not awaited; what comes meanwhile is dropped.
template <class Payload, class Handler>
void Gated(Node& node, const bool& locked, EventKey<Payload> key, Handler handler) {
  // The flag is captured by reference, so it is read when an event arrives and not when the
  // listener is added. It must therefore outlive the listener; here it is a member of the layer
  // the listener is attached to.
  AddCustomEvent(node, key, [&locked, handler](const Payload& payload) {
    if (!locked) handler(payload);
  });
}

template <class Handler>
void Gated(Node& node, const bool& locked, EventKey<> key, Handler handler) {
  AddCustomEvent(node, key, [&locked, handler] {
    if (!locked) handler();
  });
}

bool OnPhone() {
  return G_Settings->DEVICE_MODEL == DeviceModel::Mobile;
}

void Send(Command code, const Json& data = {}, bool withEvent = true) {
  G_GameNetworker->SendMsg(code, data, withEvent);
}

}  // namespace

PlayLayerLobbyDZ::PlayLayerLobbyDZ(VorlaModuleMgr& moduleMgr, TableSnapshotDZ data,
                                   std::function<void()> hallFun)
    : VorlaModuleLayer(moduleMgr), _hallFun(std::move(hallFun)), _snapshot(std::move(data)) {}

PlayLayerLobbyDZ::~PlayLayerLobbyDZ() = default;

void PlayLayerLobbyDZ::OnCreate() {
  _csb = AddLayout("dezhou/csb_dz_play.csb");
  if (OnPhone()) {
    // _phone is a plain pointer into the object that _controls owns, so it is valid only as long
    // as _controls keeps that object.
    auto phone = std::make_unique<PhoneTurnControlsDZ>(*_csb);
    _phone = phone.get();
    _controls = std::move(phone);
  } else {
    _controls = std::make_unique<TvTurnControlsDZ>(
        [this](const TurnButtonsDZ& buttons, std::optional<int> left) { OpenPad(buttons, left); });
  }
  // The core receives a raw pointer to the turn controls, so _controls has to be filled before
  // this and must not be replaced while the core is in use.
  _core = std::make_unique<TableCoreDZ>(
      _csb, TableSetupDZ{.delays = Handle<Node>(*this), .drawOn = _csb, .turns = _controls.get()},
      _snapshot);
  _autoAddChipNum = _snapshot.table.cost_max;

  for (const ClientSeat seat : AllClientSeats()) {
    _core->seats.SeatButton(seat)->onClick([this, seat] { OnHPClick(seat); });
  }
  _menuButton = _csb->find<Widget>("Button_menu");
  _menuButton->onClick([this] { OnMenuClick(); });
  if (OnPhone()) _menuButton->setScale(1.5F);
  _rewardButton = _csb->find<Widget>("Button_reward");
  _rewardButton->onClick([this] { OnRewardClick(); });
  _tableTipText = _csb->find("Text_table_tip");
  _tableTipText->setVisible(false);
  auto reward = CreateCSBNodeWithAnimation("dezhou/csb_dz_play_reward.csb", Playback::Loop);
  reward->setPosition(_rewardButton->position());
  _rewardCsb = _csb->addChild(std::move(reward), 1);
  SetTitle();
}

// Without a name or with a blind of 0 or less, the text from the layout stays. The blinds go
// through the amount formatter, and the pot-limit note is added last.
void PlayLayerLobbyDZ::SetTitle() {
  const TableInfoDZ& table = _snapshot.table;
  if (table.name.empty() || table.small_blind <= 0 || table.big_blind <= 0) return;
  std::string title = "房间" + table.name + "   盲注 " + GetConversionAmount(table.small_blind) +
                      "/" + GetConversionAmount(table.big_blind);
  if (table.pot_limit) title += "   (底池限注)";
  _csb->find<Label>("Text_room")->setText(title);
}

// The snapshot is drawn first, then the listeners are added, and only then is the server told that
// loading is complete; its DZ_LOAD_COMPLETE reply may switch the table to playing and must not
// arrive unheard.
void PlayLayerLobbyDZ::OnShow() {
  G_VorlaAllData->GetUserData().SetCurrentReScene(1);
  G_VorlaAllData->SetIsSwallow(true);
  ReloadPlayerView();
  _core->chips.DrawPots(_snapshot.table);
  ListenForTheTable();
  Send(VorlaCommand::DZ_LOAD_COMPLETE);
  // A fresh entry asks for a seat without naming one. Gold equal to the minimum is enough: with a
  // minimum of 2000, 2000 sits down, while 1999 opens the gold box and shows the tip. After a
  // reconnect no seat is requested, and the tip depends on whether the player already has one.
  if (!_snapshot.isReconnect) {
    if (HoldemUserDZ().gold >= _snapshot.table.min_enter_gold) {
      Send(VorlaCommand::DZ_SIT_DOWN);
    } else {
      GoldNotEnough();
      _tableTipText->setVisible(true);
    }
  }
  if (!MyPlayerView() && _snapshot.isReconnect) _tableTipText->setVisible(true);
  _update = everyFrame([this] { update(); });
  _marquee = addChild(create<MarqueeDZ>(*this), TICKER_Z);
  _marquee->setPosition(MarqueeDZ::PLACE);
}

// A touch on the strip ends here, even when no notice is moving, so it does not also reach the
// layer beneath.
bool PlayLayerLobbyDZ::OnTouchBegan(const Touch& touch) {
  if (_marquee && _marquee->Contains(touch.location)) {
    _marquee->ChangeTable();
    return true;
  }
  return VorlaModuleLayer::OnTouchBegan(touch);
}

// Resets the scene number and the swallow flag that OnShow set, and drops the frame callback so
// update no longer runs.
void PlayLayerLobbyDZ::OnClose() {
  G_VorlaAllData->GetUserData().SetCurrentReScene(0);
  G_VorlaAllData->SetIsSwallow(false);
  _update = {};
  // Nothing opened for this table may act once it is gone.
  CloseBoxOfType(BoxDZ::CountdownTimerDZ.type);
  CloseBoxOfType(BoxDZ::PlayMenuDZ.type);
  CloseBoxOfType(BoxDZ::PlayAddChipDZ.type);
  CloseBoxOfType(BoxDZ::UserInfoDZ.type);
}

void PlayLayerLobbyDZ::ListenForTheTable() {
  namespace E = dz::VorlaEvent;
  // These five listeners are not gated: they set or release the lock themselves, or must let the
  // player leave while it is held.
  AddCustomEvent(*this, APP_ENTER_BACKGROUND_EVENT, [this] { OnEnterBackground(); });
  AddCustomEvent(*this, APP_ENTER_FOREGROUND_EVENT, [this] { OnEnterForeground(); });
  AddCustomEvent(*this, E::DZ_ENTER_FOREGROUND, [this](const TableSnapshotDZ& snapshot) {
    // Released first, since BackInGame can return early and the later events must get through in
    // that case too.
    _lockSocketTCP = false;
    BackInGame(snapshot);
  });
  // A drop in the background loses the foreground request; once logged in again, ask again.
  AddCustomEvent(*this, E::DZ_RELOGIN, [this](const LoginInfoDZ& login) {
    // While the app is still in the background nothing is sent here, because OnEnterForeground
    // makes the request on return.
    if (_lockSocketTCP && !_inBackground && login.msg.empty()) {
      Send(VorlaCommand::DZ_ENTER_FOREGROUND);
    }
  });
  AddCustomEvent(*this, TableEvent::LIKAIPAIZHUO, [this] { ExitGame(); });

  // Everything else waits for the foreground's answer.
  Gated(*this, _lockSocketTCP, vorla::VorlaEvent::GOLD_NOT_ENOUGH, ([this] { GoldNotEnough(); }));
  Gated(*this, _lockSocketTCP, E::DZ_PLAY_START, ([this] {
    _core->PlayStart();
    CloseBoxOfType(BoxDZ::CountdownTimerDZ.type);
  }));
  // Any state other than "waiting" means a hand is running, so the table switches to playing.
  Gated(*this, _lockSocketTCP, E::DZ_LOAD_COMPLETE, ([this](const LoadCompleteDZ& reply) {
    if (reply.state != "waiting") {
      _core->_tableState = TableStateDZ::Playing;
      OnPlaying();
    }
    if (reply.pot > 0) _core->chips.ShowPotText(reply.pot);
  }));
  Gated(*this, _lockSocketTCP, E::DZ_HAVE_SIT_DOWN,
        ([this](const SitDownRecordDZ& r) { PlayerSitDown(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_DEALER,
        ([this](const DealerRecordDZ& r) { ConfirmDealer(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_SEND_CARD, ([this](const DealRecordDZ& r) { SendCard(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_OUT_CARD,
        ([this](const TurnRecordDZ& r) { TurnOperation(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_HAVE_BET, ([this](const BetRecordDZ& r) { PlayerBet(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_ROOM_FLOP, ([this](const FlopRecordDZ& r) {
    for (int i = 0; i < 3; ++i) {
      // The three cards come at 0, 0.2 and 0.4 seconds on positions 1 to 3. The card is copied
      // into the callback because `r` belongs to the event and cannot be relied on by the time the
      // timer fires.
      after(0.2 * i, [this, i, card = r.cards[static_cast<std::size_t>(i)]] {
        SendTableCardAni(i + 1, card);
      });
    }
    _core->cards.ShowHandName(r.card_type_str);
  }));
  Gated(*this, _lockSocketTCP, E::DZ_ROOM_ONE_CARD, ([this](const BoardCardRecordDZ& r) {
    SendTableCardAni(r.position, r.card);
    _core->cards.ShowHandName(r.card_type_str);
  }));
  Gated(*this, _lockSocketTCP, E::DZ_SETTLEMENT,
        ([this](const SettlementDZ& r) { TableSettlement(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_HAVE_DISCARD,
        ([this](const FoldRecordDZ& r) { PlayerDiscard(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_HAVE_STAND_UP,
        ([this](const StandUpRecordDZ& r) { PlayerStandUp(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_SHOWVIEWS, ([this](const SeatListDZ& r) {
    // The old table is cleared before the new seat list is stored, and the views are then drawn
    // from that list.
    ClearTable();
    _core->seats._players = r.sits;
    ReloadPlayerView();
  }));
  Gated(*this, _lockSocketTCP, E::DZ_TO_REWARD_RESULT,
        ([this](const TipRecordDZ& r) { PlayerToReward(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_JACKPOT_CHANGE,
        ([this](const PotRecordDZ& r) { PlayerJackpotChange(r); }));
  Gated(*this, _lockSocketTCP, E::DZ_HAVE_ADD_CHIP, ([this](const TopUpRecordDZ& r) {
    // The server's seat number is turned into a seat of its own type before the lookup; if nobody
    // sits there, the message has no effect.
    if (auto view = _core->seats.ViewOf(ServerSeat::From(r.sit_id))) view->SetChipNum(r.bet);
  }));
  Gated(*this, _lockSocketTCP, E::DZ_ADD_CHIP, ([](const ServerTextDZ& r) {
    if (!r.msg.empty()) OpenBox(BOX_TYPE::MB_TIPS, r.msg);
  }));
  Gated(*this, _lockSocketTCP, E::DZ_OPEN_CARDS,
        ([this](const OpenCardsDZ& r) { _core->showdown.OpenCards(r); }));
  Gated(*this, _lockSocketTCP, vorla::VorlaEvent::GET_ACTIVITY_TYPE,
        ([](const std::vector<ActivityEntry>& list) {
          if (list.empty()) {
            OpenBox(BOX_TYPE::MB_ONE_BUTTON, Notice{.text = "活动暂未开放，敬请期待！"});
          } else {
            OpenBox(BOX_TYPE::MB_ACTIVITY_TYPE, list);
          }
        }));
  Gated(*this, _lockSocketTCP, E::DZ_KICKED_OUT,
        ([](const ServerTextDZ& r) { OpenBox(BOX_TYPE::MB_KICKED_OUT, r.msg); }));
}

// The lock is set before the message goes out. Coming to the foreground does not release it; that
// takes the server's snapshot, because events dropped in between are not replayed.
void PlayLayerLobbyDZ::OnEnterBackground() {
  _inBackground = true;
  _lockSocketTCP = true;
  Send(VorlaCommand::DZ_ENTER_BACKGROUND, Json::object(), false);
}

void PlayLayerLobbyDZ::OnEnterForeground() {
  _inBackground = false;
  Send(VorlaCommand::DZ_ENTER_FOREGROUND);
}

void PlayLayerLobbyDZ::ClearTable() {
  _core->ClearTable();
  CloseBoxOfType(BoxDZ::CountdownTimerDZ.type);
}

void PlayLayerLobbyDZ::OnPlaying() {
  CloseBoxOfType(BoxDZ::CountdownTimerDZ.type);
  _core->OnPlaying();
}

// Replaces the whole table state after a return. The stored snapshot is renewed as well, since
// OpenPad takes the turn length from it. Players and own cards are set after the clearing and
// before the views are drawn from them, and a running hand then switches the state to playing.
void PlayLayerLobbyDZ::BackInGame(const std::optional<TableSnapshotDZ>& snapshot) {
  if (!snapshot) return;
  _snapshot = *snapshot;
  _core->SetData(*snapshot);
  ClearTable();
  // The snapshot can send the player back to the hall, in which case nothing more is drawn here.
  if (snapshot->is_callback_hall) {
    if (_hallFun) _hallFun();
    return;
  }
  _core->seats._players = snapshot->table.sits;
  _core->seats._myCards = snapshot->my_card;
  ReloadPlayerView();
  if (!snapshot->table.IsWaiting()) {
    _core->_tableState = TableStateDZ::Playing;
    OnPlaying();
  }
  _core->chips.DrawPots(snapshot->table);
  if (snapshot->table.pot > 0) _core->chips.ShowPotText(snapshot->table.pot);
  // The no-seat tip as a dealt hand would show it.
  _tableTipText->setVisible(!MyPlayerView());
}

// The core handles every player's arrival; what follows the check concerns the user alone. The
// selection jumps to client seat 1, whichever number the seat has on the server.
void PlayLayerLobbyDZ::PlayerSitDown(const SitDownRecordDZ& message) {
  _core->PlayerSitDown(message);
  if (!_core->seats.IsMine(message.player_id)) return;
  _tableTipText->setVisible(false);
  _selection.ChooseSeat(ClientSeat::From(1));
  HeadSelectAni();
  if (!message.msg.empty()) OpenBox(BOX_TYPE::MB_TIPS, message.msg);
}

void PlayLayerLobbyDZ::PlayerStandUp(const StandUpRecordDZ& message) {
  _core->PlayerStandUp(message);
  if (!_core->seats.IsMine(message.player_id)) return;
  _tableTipText->setVisible(true);
  if (!message.msg.empty()) OpenBox(BoxDZ::GeneralTipsDZ, GeneralTipsRecordDZ{.msg = message.msg});
}

void PlayLayerLobbyDZ::OpenPad(const TurnButtonsDZ& buttons, std::optional<int> left) {
  // A pad that is already open stays as it is, and the new buttons are ignored. It therefore has
  // to be closed between turns, as the start of a hand and ClearTable do.
  if (MsgBoxMgr().isMessageBox(BoxDZ::CountdownTimerDZ.type)) return;
  OpenBox(BoxDZ::CountdownTimerDZ, PadArgumentsDZ{.length = _snapshot.table.operation_cd,
                                                  .buttons = buttons,
                                                  .table = Handle<PlayLayerLobbyDZ>(*this),
                                                  .left = left});
}

// After three seconds without a change of selection, the selection frame gives way to a glow on
// the chosen seat, and this repeats every three seconds. With the tip button chosen, the frames
// are hidden and no glow follows.
void PlayLayerLobbyDZ::update() {
  _timerDT += FRAME_TIME;
  if (_timerDT >= GLOW_AFTER) {
    _timerDT = 0;
    _core->seats.HideFrames();
    if (!_selection.OnTipButton()) _core->seats.ShowGlow(_selection.Seat());
  }
  _core->update();
}

void PlayLayerLobbyDZ::HeadSelectAni() {
  // Restarting the count gives a new selection its full three seconds before the glow replaces it.
  _timerDT = 0;
  _core->seats.HideFrames();
  _core->seats.ShowSelection(_selection.Seat());
}

// An occupied seat opens its player's card. An empty one is requested if the user has no seat yet,
// with the client seat translated to the server's number; if the user is seated, only the
// selection moves.
void PlayLayerLobbyDZ::OnHPClick(ClientSeat seat) {
  _selection.ChooseSeat(seat);
  AudioDZ::playEffect(AudioDZ::Effect::click);
  _rewardButton->setSelected(false);
  HeadSelectAni();
  auto view = _core->seats.ViewAt(seat);
  if (!view && !MyPlayerView()) {
    Send(VorlaCommand::DZ_SIT_DOWN, Json::object({{"sit", _core->seats.ServerOf(seat).Number()}}));
  } else if (view) {
    ShowUserInfo(view);
  }
}

// The offset depends on _selection and not on the view, so the seat of `view` must be chosen
// first, as OnHPClick does. The old card is closed beforehand, so one card at most is open.
void PlayLayerLobbyDZ::ShowUserInfo(const Handle<PlayerViewDZ>& view) {
  CloseBoxOfType(BoxDZ::UserInfoDZ.type);
  auto card = OpenBox(BoxDZ::UserInfoDZ, UserInfoArgumentsDZ{.record = view->_userData,
                                                             .isMine = view == MyPlayerView()});
  Vec2 at = view->parent()->toWorld(view->position());
  // Shifts the card according to where the seat lies: over seat 3 at a height of 700 it goes to
  // 660, over seat 1 at 100 to 120.
  switch (_selection.Seat().Number()) {
    case 1: at.y += 20; break;
    case 3:
    case 4: at.y -= 40; break;
    case 2: at.x += 10; break;
    case 5: at.x -= 10; break;
    default: break;
  }
  if (auto placed = card.as<UserInfoDZ>()) placed->PlaceOver(at);
}

// The button becomes the selection in either case, but the request is sent only for a seated
// player. It carries a sound number drawn between 1 and 30.
void PlayLayerLobbyDZ::OnRewardClick() {
  _selection.ChooseTipButton();
  _rewardButton->setSelected(true);
  _core->seats.HideFrames();
  if (MyPlayerView()) {
    Send(VorlaCommand::DZ_TO_REWARD, Json::object({{"sound", G_Random->between(1, 30)}}));
  }
}

void PlayLayerLobbyDZ::GoldNotEnough() {
  OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH);
}

void PlayLayerLobbyDZ::OnMenuClick() {
  _menuButton->setVisible(false);
  OpenBox(BoxDZ::PlayMenuDZ, Handle<PlayLayerLobbyDZ>(*this));
}

// True only when all three hold: the user has a seat, the view is not translucent, and the table
// is not waiting. Both the Back key and the ticker decide by it whether to ask first.
bool PlayLayerLobbyDZ::MustConfirmLeaving() const {
  const auto view = MyPlayerView();
  return view && !view->GetIsTranslucent() && _core->_tableState != TableStateDZ::Waiting;
}

// Leaves without asking, so callers that need the player's consent must obtain it beforehand, as
// OnKeypadBack does.
void PlayLayerLobbyDZ::ExitGame() {
  Send(VorlaCommand::DZ_LOGOUT_ROOM, Json::object());
  if (_hallFun) _hallFun();
}

void PlayLayerLobbyDZ::OnKeypadBack() {
  if (MustConfirmLeaving()) {
    OpenBox(BoxDZ::GeneralTipsDZ, GeneralTipsRecordDZ{.msg = LEAVING_TEXT, .state = "likai"});
    return;
  }
  ExitGame();
}

void PlayLayerLobbyDZ::OnKeypadMenu() {
  // Goes through a touch on the button, so the key and the finger both end in OnMenuClick.
  TouchTrigger::triggerTouchWithDelay(*_menuButton);
}

void PlayLayerLobbyDZ::OnKeypadLeft() {
  MoveSelection(&SeatSelection::Left);
}

void PlayLayerLobbyDZ::OnKeypadRight() {
  MoveSelection(&SeatSelection::Right);
}

// Takes the direction as a member function, so Left and Right share the drawing. The step comes
// first, because what is drawn depends on whether it ended on the tip button or on a seat.
void PlayLayerLobbyDZ::MoveSelection(void (SeatSelection::*step)()) {
  AudioDZ::playEffect(AudioDZ::Effect::click);
  (_selection.*step)();
  if (_selection.OnTipButton()) {
    _core->seats.HideFrames();
    _rewardButton->setSelected(true);
  } else {
    _rewardButton->setSelected(false);
    HeadSelectAni();
  }
}

// Acts as a click on whatever is selected, so the OK key follows the same rules as a touch.
void PlayLayerLobbyDZ::OnKeypadConfirm() {
  if (_selection.OnTipButton()) {
    OnRewardClick();
  } else {
    OnHPClick(_selection.Seat());
  }
}

}  // namespace vorla::dz
