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
#include "engine/render/nodes/NineSlice.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Button.h"

namespace vorla::nn {
namespace {

constexpr std::string_view HALL_MUSIC = "vl_bgMusic.mp3";

}  // namespace

bool NiuNiuController::IsPhone() const {
  return G_Settings->DEVICE_MODEL == DeviceModel::Mobile;
}

std::size_t NiuNiuController::ChipCount() const {
  return chips->ChipCount();
}

void NiuNiuController::OnCreate() {
  _layout = AddLayout("niuniu/NiuNiu_MainScene.csb");
  chipButtons.emplace(*_layout->find("p_amount"));
  if (IsPhone()) {
    _chipTip = addCentered(CreateCSBNodeWithAnimation("niuniu/NiuNiu_chipTip.csb", Playback::Loop));
    _chipTip->setVisible(false);
  }
  for (int i = 1; i <= 5; ++i) {
    _layout->find(fmt::format("p_cards_player{}", i))->setVisible(false);
  }
  hidePuttedInfo();
  _layout->find("sp_clock")->setVisible(false);
  clock.emplace(_layout->find("sp_clock"), [this] { OnBettingTimeUp(); });

  const bool phone = IsPhone();
  _layout->find("btn_help")->setVisible(!phone);
  _layout->find("sp_op_tip")->setVisible(!phone);
  for (const char* name : {"p_top1", "p_top2", "p_menu", "p_amount"}) {
    _layout->find(name)->setVisible(phone);
  }
  topSeats.emplace(*_layout, [this](const WireId& id) { return IsMe(id); });
  if (phone) topSeats->BuildTopSeats();

  _menuButtons = {AddButton(*_layout, "btn_banker_up", [this] { onBtnBankerUpClicked(); }),
                  AddButton(*_layout, "btn_trend", [this] { onBtnTrendClicked(); }),
                  AddButton(*_layout, "btn_help", [this] { onBtnHelpClicked(); })};
  HideFocus();
  if (phone) {
    _layout->find<Widget>("btn_menu_base")->onClick([this] {
      playEffect(AudioHelper::OK);
      menu->Toggle();
    });
    _layout->find<Widget>("btn_menu_help")->onClick([this] { onBtnHelpClicked(); });
    _layout->find<Widget>("btn_menu_music")->onClick([this] { menu->onBtnMenu_MusicClicked(); });
    _layout->find<Widget>("btn_menu_exit")->onClick([this] {
      playEffect(AudioHelper::OK);
      showPopTip(TYPE_EXIT, "确定退出?");
    });
  }

  chips.emplace(*_layout, [this](int spot) { return SpotPosition(spot); });
  _layout->find("sp_player8")->setZOrder(6);
  _layout->find("p_menu")->setZOrder(4);
  if (phone) topSeats->BuildFlags();
  menu.emplace(*_layout->find("p_menu"));
  if (phone) menu->setMusic();
  hands.emplace(*_layout, *this, [this] { return round.state() == NiuNiuTableState::PushCard; });
  ListenToTheRound();
  ListenForTouches();
}

void NiuNiuController::OnShow() {
  G_VorlaAllData->SetIsSwallow(true);
  userData = &GetNNData();
  BindListeners();
  G_Audio->playMusic(AudioHelper::MUSIC);
  setBetPosition(-1);
  setBankerRound();
  hidePuttedInfo();
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Enter);
  auto ticker = create<NiuNiuBroadcast>(userData->GetNotices());
  ticker->setPosition({960, 890});
  ticker->setScale(0.8F);
  addChild(std::move(ticker), 10);
}

void NiuNiuController::BindListeners() {
  namespace E = NNEvent;
  const auto bind = [this]<class Payload>(EventKey<Payload> key,
                                          void (NiuNiuController::*handler)(const Payload&)) {
    AddCustomEvent(*this, key,
                   [this, handler](const Payload& payload) { (this->*handler)(payload); });
  };
  bind(E::NiuNiu_Enter, &NiuNiuController::handleNiuNiu_Enter);
  bind(E::NiuNiu_Exit, &NiuNiuController::handleNiuNiu_Exit);
  bind(E::NiuNiu_Wager, &NiuNiuController::handleNiuNiu_Wager);
  bind(E::NiuNiu_Banker_Apply, &NiuNiuController::handleNiuNiu_Banker_Apply);
  bind(E::NiuNiu_Banker_Quit, &NiuNiuController::handleNiuNiu_Banker_Quit);
  bind(E::NiuNiu_Candidate, &NiuNiuController::handleNiuNiu_Candidate);
  bind(E::NiuNiu_History, &NiuNiuController::handleNiuNiu_History);
  bind(E::NiuNiu_B_PushCards, &NiuNiuController::handleNiuNiu_B_PushCards);
  bind(E::NiuNiu_B_BetChanged, &NiuNiuController::handleNiuNiu_B_BetChanged);
  bind(E::NiuNiu_B_Account, &NiuNiuController::handleNiuNiu_B_Account);
  bind(E::NiuNiu_B_ChangeBanker, &NiuNiuController::handleNiuNiu_B_ChangeBanker);
  bind(E::NiuNiu_B_UnBanker, &NiuNiuController::handleNiuNiu_B_UnBanker);
  bind(E::NiuNiu_NewGame, &NiuNiuController::handleNiuNiu_NewGame);
  bind(E::NiuNiu_ReConnect, &NiuNiuController::handleNiuNiu_ReConnectResult);
  bind(E::NiuNiu_Online, &NiuNiuController::handleNiuNiu_Online);
  bind(E::NiuNiu_UpdateSeat, &NiuNiuController::handleNiuNiu_UpdateSeat);
  bind(E::NiuNiu_B_Wagered_seat, &NiuNiuController::handleNiuNiu_B_Wagered_seat);
  bind(E::NiuNiu_DesktopInfo, &NiuNiuController::handleNiuNiu_DesktopInfo);
  bind(E::NiuNiu_countdown, &NiuNiuController::handleNiuNiu_countdown);
  AddCustomEvent(*this, E::GOLD_CHANGE, [this](std::int64_t) { handleNiuNiu_GoldChanged(); });
  AddCustomEvent(*this, E::NiuNiu_ReLogin, [this](const UserInfo&) { handleNiuNiu_ReLogin(); });
  AddCustomEvent(*this, E::accountClosedListener, [this] { handAccountClosed(); });
  // A refused bet frees the keys again, and is never silent.
  AddCustomEvent(*this, VorlaEvent::GOLD_NOT_ENOUGH, [this] { handleRefusal(); });
  AddCustomEvent(*this, VorlaEvent::MSG_ERROR, [this](int) { lock = false; });
}

void NiuNiuController::OnClose() {
  G_VorlaAllData->SetIsSwallow(false);
}

void NiuNiuController::_close() {
  G_VorlaAllData->SetIsSwallow(false);
  G_Audio->stopAllEffects();
  G_Audio->playMusic(HALL_MUSIC);
  removeAllCards();
  removeAllBet();
  removeAllTop_Account_Ani();
  chips->Leave();
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::GAME);
}

void NiuNiuController::showTip(const std::string& text, Seconds seconds, int kind, bool silent) {
  if (kind < TIP_START_BET || kind > TIP_WAITING) {
    ShowTips(text);
    return;
  }
  if (_csbTip) _csbTip->removeFromParent();
  auto tip = CreateCSBNodeWithAnimation(kind == TIP_WAITING ? "niuniu/Ani_tip2.csb"
                                                            : "niuniu/Ani_tip.csb");
  if (kind != TIP_WAITING) {
    tip->find<Sprite>("Node_1/sp_tip")->setPicture(fmt::format("niuniu/images/sp_tip{}.png", kind));
  }
  _csbTip = addCentered(std::move(tip), 20);
  _csbTip->setName(fmt::format("tip{}", kind));
  _csbTip->after(seconds, [tip = _csbTip] {
    if (tip) tip->removeFromParent();
  });
  if (!silent) playEffect(AudioHelper::TIP);
}

void NiuNiuController::showTexts(const ReplyTexts& texts) {
  if (!texts.error.empty()) {
    ShowTips(texts.error);
  } else if (!texts.msg.empty()) {
    ShowTips(texts.msg);
  }
}

void NiuNiuController::showError(const ReplyTexts& texts) {
  if (!texts.error.empty()) ShowTips(texts.error);
}

Handle<VorlaMsgBox> NiuNiuController::showPopTip(int type, const std::string& text, int position,
                                                 std::int64_t amount) {
  return OpenBox(NNBox::TIP, type, text, position, amount);
}

void NiuNiuController::CloseBetQuestions() {
  while (const auto question = MsgBoxMgr().FindTaggedBox(NNBox::TIP, BET_QUESTION)) {
    question->Close();
  }
}

void NiuNiuController::playEffect(std::string_view name) const {
  AudioHelper::playEffect(name);
}

}  // namespace vorla::nn
