/*
 * Builds the Niuniu table from its layout and joins the parts that run it. OnCreate makes the
 * views and then the flows, which hold references to views made before them. OnShow binds the
 * listeners, asks the server to enter and starts the music and the notice ticker; from then on an
 * event reaches either a handler of the controller or the part that owns the matter. The device
 * type decides which controls show. _close clears the table and hands over to the lobby.
 */
#include "app/niuniu/controllers/table/NiuNiuController.h"

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/controllers/NiuNiuBroadcast.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/userdata/NNData.h"
#include "engine/audio/Audio.h"
#include "engine/widget/Widget.h"

namespace vorla::nn {
namespace {

constexpr std::string_view HALL_MUSIC = "vl_bgMusic.mp3";

}  // namespace

bool NiuNiuController::IsPhone() const {
  return G_Settings->DEVICE_MODEL == DeviceModel::Mobile;
}

void NiuNiuController::OnCreate() {
  _layout = AddLayout("niuniu/NiuNiu_MainScene.csb");
  views.chipButtons.emplace(*_layout->find("p_amount"));
  views.tips.emplace(*this);
  if (IsPhone()) views.tips->BuildChipTip();
  // The layout names these nodes p_cards_player1 to p_cards_player5, hence the count from 1.
  for (int i = 1; i <= 5; ++i) {
    _layout->find(fmt::format("p_cards_player{}", i))->setVisible(false);
  }
  _layout->find("sp_clock")->setVisible(false);
  // flow is not built until BuildViews, so the callback looks it up when time runs out rather than
  // now.
  views.clock.emplace(_layout->find("sp_clock"), [this] { flow->OnBettingTimeUp(); });

  const bool phone = IsPhone();
  _layout->find("btn_help")->setVisible(!phone);
  _layout->find("sp_op_tip")->setVisible(!phone);
  // These four show on a phone and the two above on other devices, so the two sets exclude each
  // other.
  for (const char* name : {"p_top1", "p_top2", "p_menu", "p_amount"}) {
    _layout->find(name)->setVisible(phone);
  }
  // Made on every device, because the settlement is given a reference to it; only building the
  // seats and flags is for phones.
  views.topSeats.emplace(*_layout, model.seats, model.me);
  if (phone) views.topSeats->BuildTopSeats();

  views.focus.emplace(
      *this, *_layout, model,
      std::array{AddButton(*_layout, "btn_banker_up", [this] { banking->onBtnBankerUpClicked(); }),
                 AddButton(*_layout, "btn_trend", [this] { onBtnTrendClicked(); }),
                 AddButton(*_layout, "btn_help", [this] { onBtnHelpClicked(); })});
  HideFocus();
  // seating is made last, at the end of BuildViews, so no spot may be asked for before then.
  views.chips.emplace(*_layout, [this](int spot) { return seating->SpotPosition(spot); });
  _layout->find("sp_player8")->setZOrder(6);
  _layout->find("p_menu")->setZOrder(4);
  if (phone) views.topSeats->BuildFlags();
  views.menu.emplace(*_layout->find("p_menu"));
  if (phone) {
    views.menu->BindButtons([this] { onBtnHelpClicked(); },
                            [] { showPopTip(TYPE_EXIT, "确定退出?"); });
    views.menu->setMusic();
  }
  // The last argument lets the hands ask for the current state whenever they need it, instead of
  // being told of each change.
  views.hands.emplace(*_layout, *this,
                      [this] { return model.round.state() == NiuNiuTableState::PushCard; });
  BuildViews();
  ListenForTouches();
}

// The order counts, since the parts are handed references to earlier ones: chips must exist before
// deskBets, and both, with topSeats, before settlement. betting also needs focus, chipButtons and
// tips, which OnCreate has made by now. flow, banking and seating take the views as a whole.
void NiuNiuController::BuildViews() {
  views.deskBets.emplace(*_layout, model.desk, *views.chips);
  views.deskBets->hidePuttedInfo();
  views.bankerPanel.emplace(*_layout, model.queue, model.me);
  views.ownPanel.emplace(*_layout, model.me);
  views.settlement.emplace(NiuNiuSettlementShow::Parts{.host = *this,
                                                       .model = model,
                                                       .chips = *views.chips,
                                                       .deskBets = *views.deskBets,
                                                       .topSeats = *views.topSeats,
                                                       .boardPacer = boardPacer,
                                                       .phone = IsPhone()});
  views.betting.emplace(NiuNiuBetting::Parts{.host = *this,
                                             .table = *_layout,
                                             .model = model,
                                             .focus = *views.focus,
                                             .chipButtons = *views.chipButtons,
                                             .deskBets = *views.deskBets,
                                             .tips = *views.tips,
                                             .phone = IsPhone()});
  // The chip buttons follow the gold itself, so a change that does not come from a bet refreshes
  // them too.
  keep(model.me.goldChanged.connect([this](std::int64_t) { views.betting->setAmountInfo(); }));
  flow.emplace(NiuNiuRoundFlow::Parts{.host = *this,
                                      .table = *_layout,
                                      .model = model,
                                      .views = views,
                                      .deskPacer = deskPacer,
                                      .dealPacer = dealPacer,
                                      .phone = IsPhone()});
  banking.emplace(*this, model, views);
  seating.emplace(*this, *_layout, model, views);
}

void NiuNiuController::OnShow() {
  // Paired with the false in OnClose and _close, so the setting does not outlast the table.
  G_VorlaAllData->SetIsSwallow(true);
  userData = &GetNNData();
  // Bound before NiuNiu_Enter is sent, so that its reply finds a handler.
  BindListeners();
  G_Audio->playMusic(AudioHelper::MUSIC);
  // No area is chosen at first, and betting turns down any position below 1 until one is focused.
  views.focus->setBetPosition(-1);
  views.bankerPanel->setBankerRound();
  views.deskBets->hidePuttedInfo();
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Enter);
  auto ticker = create<NiuNiuBroadcast>(userData->GetNotices());
  ticker->setPosition({960, 890});
  ticker->setScale(0.8F);
  addChild(std::move(ticker), 10);
}

void NiuNiuController::BindListeners() {
  namespace E = NNEvent;
  // The payload type is deduced from both the key and the handler, so a handler that takes another
  // type than its event carries does not compile.
  const auto bind = [this]<class Payload>(EventKey<Payload> key,
                                          void (NiuNiuController::*handler)(const Payload&)) {
    AddCustomEvent(*this, key,
                   [this, handler](const Payload& payload) { (this->*handler)(payload); });
  };
  bind(E::NiuNiu_Enter, &NiuNiuController::handleNiuNiu_Enter);
  bind(E::NiuNiu_Exit, &NiuNiuController::handleNiuNiu_Exit);
  // Goes straight to betting, which holds the lock that the reply frees.
  AddCustomEvent(*this, E::NiuNiu_Wager,
                 [this](const WagerReply& reply) { views.betting->handleNiuNiu_Wager(reply); });
  bind(E::NiuNiu_History, &NiuNiuController::handleNiuNiu_History);
  bind(E::NiuNiu_B_PushCards, &NiuNiuController::handleNiuNiu_B_PushCards);
  bind(E::NiuNiu_B_BetChanged, &NiuNiuController::handleNiuNiu_B_BetChanged);
  bind(E::NiuNiu_B_Account, &NiuNiuController::handleNiuNiu_B_Account);
  bind(E::NiuNiu_NewGame, &NiuNiuController::handleNiuNiu_NewGame);
  bind(E::NiuNiu_ReConnect, &NiuNiuController::handleNiuNiu_ReConnectResult);
  bind(E::NiuNiu_Online, &NiuNiuController::handleNiuNiu_Online);
  bind(E::NiuNiu_DesktopInfo, &NiuNiuController::handleNiuNiu_DesktopInfo);
  bind(E::NiuNiu_countdown, &NiuNiuController::handleNiuNiu_countdown);
  banking->BindListeners();
  seating->BindListeners();
  AddCustomEvent(*this, E::GOLD_CHANGE, [this](std::int64_t) { handleNiuNiu_GoldChanged(); });
  AddCustomEvent(*this, E::NiuNiu_ReLogin, [this](const UserInfo&) { handleNiuNiu_ReLogin(); });
  AddCustomEvent(*this, E::accountClosedListener, [this] { handAccountClosed(); });
  // A refused bet frees the keys again, and is never silent.
  AddCustomEvent(*this, VorlaEvent::GOLD_NOT_ENOUGH, [this] { handleRefusal(); });
  AddCustomEvent(*this, VorlaEvent::MSG_ERROR, [this](int) { views.betting->lock = false; });
}

void NiuNiuController::OnClose() {
  G_VorlaAllData->SetIsSwallow(false);
}

// Effects stop and cards, bets, account animations and chips are cleared first; ChangeModule comes
// last because the calls above still need the table's views.
void NiuNiuController::_close() {
  G_VorlaAllData->SetIsSwallow(false);
  G_Audio->stopAllEffects();
  G_Audio->playMusic(HALL_MUSIC);
  flow->removeAllCards();
  flow->removeAllBet();
  views.topSeats->removeAllTop_Account_Ani();
  views.chips->Leave();
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::GAME);
}

void NiuNiuController::playEffect(std::string_view name) const {
  AudioHelper::playEffect(name);
}

}  // namespace vorla::nn
