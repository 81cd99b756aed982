#include "app/doudizhu/models/PlayerModel.h"

namespace vorla::ddz {
namespace {

using enum PlayerState;
using Step = Transition<PlayerState>;

constexpr Step START{"start", {winner, looser}, idle};
constexpr Step READY{"ready", {idle}, readyok};
constexpr Step CALL_CHANCE{"calllordchance", {readyok, giveupcalllord}, decidecalllord};
constexpr Step CALL_LORD{"calllord", {decidecalllord}, calledlord};
constexpr Step NOT_CALL_LORD{"notcalllord", {decidecalllord}, giveupcalllord};
constexpr Step GRAB_CHANCE{"grablordchance", {readyok, calledlord, giveupcalllord}, decidegrablord};
constexpr Step GRAB_LORD{"grablord", {decidegrablord}, grabedlord};
constexpr Step NOT_GRAB_LORD{"notgrablord", {decidegrablord}, giveupgrablord};
constexpr Step CERTIFY{
    "certifyself", {calledlord, grabedlord, giveupcalllord, giveupgrablord}, certified};
constexpr Step WAIT{"wait", {certified, cardsended, notsend}, waiting};
constexpr Step MY_TURN{"myturn", {waiting, cardsended, notsend}, countdown};
constexpr Step PLAY{"call", {countdown}, cardsended};
constexpr Step PASS{"notcall", {countdown}, notsend};
constexpr Step WIN{"win", {waiting, cardsended, notsend}, winner};
constexpr Step LOSE{"lose", {waiting, cardsended, notsend}, looser};

}  // namespace

bool PlayerModel::canReady() const {
  return canDoEvent(READY);
}

void PlayerModel::ready() {
  if (canReady()) doEvent(READY);
}

void PlayerModel::decideCallLord() {
  doEvent(CALL_CHANCE);
}

void PlayerModel::callLord(bool calls) {
  doEvent(calls ? CALL_LORD : NOT_CALL_LORD);
}

void PlayerModel::decideGrabLord() {
  doEvent(GRAB_CHANCE);
}

void PlayerModel::grabLord(bool grabs) {
  doEvent(grabs ? GRAB_LORD : NOT_GRAB_LORD);
}

void PlayerModel::selfCertified() {
  doEvent(CERTIFY);
}

void PlayerModel::wait() {
  doEvent(WAIT);
}

void PlayerModel::myturn() {
  doEvent(MY_TURN);
}

void PlayerModel::sendedCard() {
  doEvent(PLAY);
}

void PlayerModel::giveupSendCard() {
  doEvent(PASS);
}

void PlayerModel::win() {
  doEvent(WIN);
}

void PlayerModel::lose() {
  doEvent(LOSE);
}

void PlayerModel::reset() {
  doEvent(START);
}

}  // namespace vorla::ddz
