/*
 * Carries the banker's side of the table between the server, the table model and the views. The
 * button either asks before stepping down or sends for the queue, and the reply to that opens the
 * queue box from the reply's candidates and the model's state. Other replies and pushes update the
 * model, while their texts go to the tips. An end of banking, whether pushed or forced by a quit
 * reply, leads through EndOfBanking to a delayed question.
 */
#include "app/niuniu/controllers/table/NiuNiuBankerFlow.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"

namespace vorla::nn {
namespace {

constexpr Seconds REAPPLY_DELAY = 4;
constexpr Seconds QUEUE_LOCK = 0.5;
constexpr int REAPPLY_TAG = 17'001;

}  // namespace

void NiuNiuBankerFlow::BindListeners() {
  namespace E = NNEvent;
  const auto bind = [this]<class Payload>(EventKey<Payload> key,
                                          void (NiuNiuBankerFlow::*handler)(const Payload&)) {
    AddCustomEvent(_host, key,
                   [this, handler](const Payload& payload) { (this->*handler)(payload); });
  };
  bind(E::NiuNiu_Banker_Apply, &NiuNiuBankerFlow::handleNiuNiu_Banker_Apply);
  bind(E::NiuNiu_Banker_Quit, &NiuNiuBankerFlow::handleNiuNiu_Banker_Quit);
  bind(E::NiuNiu_Candidate, &NiuNiuBankerFlow::handleNiuNiu_Candidate);
  bind(E::NiuNiu_B_ChangeBanker, &NiuNiuBankerFlow::handleNiuNiu_B_ChangeBanker);
  bind(E::NiuNiu_B_UnBanker, &NiuNiuBankerFlow::handleNiuNiu_B_UnBanker);
}

void NiuNiuBankerFlow::onBtnBankerUpClicked() {
  AudioHelper::playEffect(AudioHelper::OK);
  // In the Account state the button only makes its sound: no question opens and nothing is sent.
  if (_model.round.state() == NiuNiuTableState::Account) return;
  _views.focus->setMenuIndex(0);
  if (_model.queue.bankerIsMe) {
    showPopTip(TYPE_UNBANKER, "确定下庄?");
  } else {
    G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Candidate);
  }
}

void NiuNiuBankerFlow::handleNiuNiu_B_ChangeBanker(const ChangeBankerPush& push) {
  _views.tips->showError(push.texts);
  _model.queue.apply(push);
}

void NiuNiuBankerFlow::EndOfBanking(std::optional<std::string> asked) {
  // With no text there is nothing to ask, so no timer starts.
  if (!asked) return;
  _host.after(
      REAPPLY_DELAY, [this, text = *asked] { showPopTip(TYPE_FORCEUNBANKER, text); }, REAPPLY_TAG);
}

void NiuNiuBankerFlow::handleNiuNiu_B_UnBanker(const UnBankerPush& push) {
  _views.tips->showError(push.texts);
  if (push.bet) _model.me.setMyBet(*push.bet);
  EndOfBanking(_model.queue.TakeEndOfBanking());
  _model.queue.LeaveBanking();
}

void NiuNiuBankerFlow::handleNiuNiu_Banker_Quit(const BankerQuitReply& reply) {
  if (!reply.texts.error.empty() || !reply.texts.msg.empty()) {
    _views.tips->showTexts(reply.texts);
  } else {
    // Only a reply without texts takes the player out of the queue; the bet and the force flag
    // below count either way.
    _model.queue.LeaveQueue();
  }
  if (reply.bet) _model.me.setMyBet(*reply.bet);
  if (reply.force) EndOfBanking(_model.queue.ForceOff());
}

void NiuNiuBankerFlow::handleNiuNiu_Banker_Apply(const BankerApplyReply& reply) {
  // The bet is taken even when the reply carries texts, but the queue changes only when it has
  // none.
  if (reply.bet) _model.me.setMyBet(*reply.bet);
  if (!reply.texts.error.empty() || !reply.texts.msg.empty())
    return _views.tips->showTexts(reply.texts);
  _model.queue.apply(reply);
}

void NiuNiuBankerFlow::handleNiuNiu_Candidate(const CandidateReply& reply) {
  // The lock is shared with betting: a reply that comes while a wager awaits its answer, or within
  // half a second of the last one handled, is dropped.
  if (_views.betting->lock) return;
  _views.betting->lock = true;
  if (!reply.texts.error.empty() || !reply.texts.msg.empty()) {
    _views.tips->showTexts(reply.texts);
  } else {
    const NiuNiuBankerQueue& queue = _model.queue;
    OpenBox(NNBox::BANKER, BankerQueue{.options = queue.config_candidate_options,
                                       .candidates = reply.candidates,
                                       .banker = queue.banker,
                                       .gold = _model.me.myCoin,
                                       .inQueue = queue.isInCandidateList,
                                       .myId = _model.me.myId});
  }
  _host.after(QUEUE_LOCK, [this] { _views.betting->lock = false; });
}

}  // namespace vorla::nn
