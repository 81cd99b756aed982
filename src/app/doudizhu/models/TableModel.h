#pragma once

#include <cstdint>

#include "app/doudizhu/models/StateMachine.h"
#include "app/doudizhu/utils/CardCode.h"

namespace vorla::ddz {

enum class TableState {
  prepare,
  joined,
  ready,
  dispatching,
  electinglord,
  lordconfirmed,
  playing,
  balance,
  waitingnextround,
};

struct TableProperties {
  std::int64_t baseCoins = 5;
  std::int64_t limitCoins = 0;
  std::int64_t rake = 0;
  std::int64_t rateMax = 0;
  std::int64_t roomId = 1000;
  std::int64_t tableId = 0;

  /// The landlord's three cards, and the bonus multiple that they bring.
  Cards publicCards;
  int lordtimes = 1;

  std::int64_t originalTimes = 15;
  std::int64_t accumulatedTimes = 15;

  /// The player has come back into a game that is under way.
  bool isContinueGaming = false;
};

/// The phase of a table's game. It starts in `prepare`.
class TableMachine : public StateMachine<TableState> {
public:
  // The events are the states that are entered.
  static constexpr auto START_EVENT = TableState::prepare;
  static constexpr auto JOINQUEUE_EVENT = TableState::joined;
  static constexpr auto READY_EVENT = TableState::ready;
  static constexpr auto DISPATCHING_EVENT = TableState::dispatching;
  static constexpr auto ELECTINGLORDEVENT = TableState::electinglord;
  static constexpr auto LORDCONFIRMEDEVENT = TableState::lordconfirmed;
  static constexpr auto PLAYEVENT = TableState::playing;
  static constexpr auto ROUNDENDEVENT = TableState::balance;
  static constexpr auto REQUESTREADYEVENT = TableState::waitingnextround;

  TableMachine() : StateMachine(TableState::prepare) {}

  void start();
  void joinedQueue();
  void ready();
  void dispatchCards();
  void electLord();
  void confirmedLord();
  void startPlay();
  void balance();
  void requestready();

  /// The state left and the state entered, after the entered state's own event.
  Signal<TableState, TableState> CHANGE_STATE_EVENT;

private:
  void advance(const Transition<TableState>& transition);
};

/// The table's stakes and the phase of its game.
class TableModel : public TableProperties, public TableMachine {
public:
  explicit TableModel(TableProperties properties = {}) : TableProperties(std::move(properties)) {}
};

}  // namespace vorla::ddz
