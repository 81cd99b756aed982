#include "app/doudizhu/models/TableModel.h"

namespace vorla::ddz {
namespace {

using enum TableState;
using Step = Transition<TableState>;

constexpr Step START{"start", {waitingnextround}, prepare};
constexpr Step JOIN_QUEUE{"joinqueue", {prepare}, joined};
constexpr Step GET_READY{"getready", {joined, waitingnextround}, ready};
constexpr Step DISPATCH{"dispatch", {ready, electinglord}, dispatching};
constexpr Step ELECT_LORD{"electlord", {dispatching}, electinglord};
constexpr Step CONFIRM_LORD{"confirmlord", {electinglord}, lordconfirmed};
constexpr Step PLAY{"play", {lordconfirmed}, playing};
constexpr Step ROUND_END{"roundend", {playing}, balance};
constexpr Step REQUEST_READY{"requestready", {balance}, waitingnextround};

}  // namespace

TableModel::TableModel(TableProperties properties)
    : TableProperties(std::move(properties)), StateMachine(prepare) {}

void TableModel::start() {
  advance(START);
}

void TableModel::joinedQueue() {
  advance(JOIN_QUEUE);
}

void TableModel::ready() {
  advance(GET_READY);
}

void TableModel::dispatchCards() {
  advance(DISPATCH);
}

void TableModel::electLord() {
  if (canDoEvent(ELECT_LORD)) advance(ELECT_LORD);
}

void TableModel::confirmedLord() {
  advance(CONFIRM_LORD);
}

void TableModel::startPlay() {
  if (canDoEvent(PLAY)) advance(PLAY);
}

void TableModel::balance() {
  advance(ROUND_END);
}

void TableModel::requestready() {
  advance(REQUEST_READY);
}

void TableModel::advance(const Step& transition) {
  const TableState from = getState();
  if (doEvent(transition)) CHANGE_STATE_EVENT.emit(from, transition.to);
}

}  // namespace vorla::ddz
