/*
 * Defines the phases of a table's game and the steps allowed between them. Each public method asks
 * for one step through `advance`, which announces the change only if the step was made.
 */
#include "app/doudizhu/models/TableModel.h"

namespace vorla::ddz {
namespace {

using enum TableState;
using Step = Transition<TableState>;

constexpr Step START{"start", {waitingnextround}, prepare};
constexpr Step JOIN_QUEUE{"joinqueue", {prepare}, joined};
// The next round can begin straight from `waitingnextround`, without going through `prepare` and
// the queue again.
constexpr Step GET_READY{"getready", {joined, waitingnextround}, ready};
// Cards can be dealt anew out of the election, which then has to be entered again.
constexpr Step DISPATCH{"dispatch", {ready, electinglord}, dispatching};
constexpr Step ELECT_LORD{"electlord", {dispatching}, electinglord};
constexpr Step CONFIRM_LORD{"confirmlord", {electinglord}, lordconfirmed};
constexpr Step PLAY{"play", {lordconfirmed}, playing};
constexpr Step ROUND_END{"roundend", {playing}, balance};
constexpr Step REQUEST_READY{"requestready", {balance}, waitingnextround};

}  // namespace

void TableMachine::start() {
  advance(START);
}

void TableMachine::joinedQueue() {
  advance(JOIN_QUEUE);
}

void TableMachine::ready() {
  advance(GET_READY);
}

void TableMachine::dispatchCards() {
  advance(DISPATCH);
}

void TableMachine::electLord() {
  // Checked first, so a repeated call passes without a refusal in the log; `startPlay` does the
  // same.
  if (canDoEvent(ELECT_LORD)) advance(ELECT_LORD);
}

void TableMachine::confirmedLord() {
  advance(CONFIRM_LORD);
}

void TableMachine::startPlay() {
  if (canDoEvent(PLAY)) advance(PLAY);
}

void TableMachine::balance() {
  advance(ROUND_END);
}

void TableMachine::requestready() {
  advance(REQUEST_READY);
}

void TableMachine::advance(const Step& transition) {
  // Taken before the step, because `doEvent` replaces the state and runs its listeners.
  const TableState from = getState();
  if (doEvent(transition)) CHANGE_STATE_EVENT.emit(from, transition.to);
}

}  // namespace vorla::ddz
