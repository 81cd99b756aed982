/*
 * Defines which phase of a seat may follow which, as a table of transitions, and gives each one a
 * method. All the methods go through `advance`, which lets `StateMachine` check and make the step
 * and then announces the change. A call that does not fit the present state leaves the seat as it
 * was, so the order of calls matters.
 */
#include "app/doudizhu/models/PlayerModel.h"

namespace vorla::ddz {
namespace {

using enum PlayerState;
using Step = Transition<PlayerState>;

constexpr Step START{"start", {winner, looser}, idle};
constexpr Step READY{"ready", {idle}, readyok};
// A seat that declined to call can be asked again.
constexpr Step CALL_CHANCE{"calllordchance", {readyok, giveupcalllord}, decidecalllord};
constexpr Step CALL_LORD{"calllord", {decidecalllord}, calledlord};
constexpr Step NOT_CALL_LORD{"notcalllord", {decidecalllord}, giveupcalllord};
constexpr Step GRAB_CHANCE{"grablordchance", {readyok, calledlord, giveupcalllord}, decidegrablord};
constexpr Step GRAB_LORD{"grablord", {decidegrablord}, grabedlord};
constexpr Step NOT_GRAB_LORD{"notgrablord", {decidegrablord}, giveupgrablord};
constexpr Step CERTIFY{
    "certifyself", {calledlord, grabedlord, giveupcalllord, giveupgrablord}, certified};
constexpr Step WAIT{"wait", {certified, cardsended, notsend}, waiting};
// `certified` is not among the sources, so even the seat that plays first has to pass through
// `wait` before its first turn.
constexpr Step MY_TURN{"myturn", {waiting, cardsended, notsend}, countdown};
constexpr Step PLAY{"call", {countdown}, cardsended};
constexpr Step PASS{"notcall", {countdown}, notsend};
constexpr Step WIN{"win", {waiting, cardsended, notsend}, winner};
constexpr Step LOSE{"lose", {waiting, cardsended, notsend}, looser};

}  // namespace

bool SeatMachine::canReady() const {
  return canDoEvent(READY);
}

void SeatMachine::ready() {
  // Asking first keeps an untimely call out of the log, where `doEvent` would note a refusal.
  if (canReady()) advance(READY);
}

void SeatMachine::decideCallLord() {
  advance(CALL_CHANCE);
}

void SeatMachine::callLord(bool calls) {
  advance(calls ? CALL_LORD : NOT_CALL_LORD);
}

void SeatMachine::decideGrabLord() {
  advance(GRAB_CHANCE);
}

void SeatMachine::grabLord(bool grabs) {
  advance(grabs ? GRAB_LORD : NOT_GRAB_LORD);
}

void SeatMachine::selfCertified() {
  advance(CERTIFY);
}

void SeatMachine::wait() {
  advance(WAIT);
}

void SeatMachine::myturn() {
  advance(MY_TURN);
}

void SeatMachine::sendedCard() {
  advance(PLAY);
}

void SeatMachine::giveupSendCard() {
  advance(PASS);
}

void SeatMachine::win() {
  advance(WIN);
}

void SeatMachine::lose() {
  advance(LOSE);
}

void SeatMachine::reset() {
  advance(START);
}

void SeatMachine::advance(const Step& transition) {
  // Read before `doEvent` overwrites it. The signal names `transition.to` rather than the present
  // state, since a listener of the entered state may already have moved the seat on.
  const PlayerState from = getState();
  if (doEvent(transition)) CHANGE_STATE_EVENT.emit(from, transition.to);
}

}  // namespace vorla::ddz
