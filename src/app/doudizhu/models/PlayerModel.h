#pragma once

#include "app/doudizhu/models/HandCard.h"
#include "app/doudizhu/models/PlayerProfile.h"
#include "app/doudizhu/models/Seat.h"
#include "app/doudizhu/models/StateMachine.h"
#include "app/doudizhu/utils/CardType.h"

namespace vorla::ddz {

enum class PlayerState {
  idle,
  readyok,
  decidecalllord,
  calledlord,
  giveupcalllord,
  decidegrablord,
  grabedlord,
  giveupgrablord,
  certified,
  waiting,
  countdown,
  cardsended,
  notsend,
  winner,
  looser,
};

/// The phase of one seat in the game. It starts in `idle`.
class SeatMachine : public StateMachine<PlayerState> {
public:
  // The events are the states that are entered.
  static constexpr auto START_EVENT = PlayerState::idle;
  static constexpr auto READY_EVENT = PlayerState::readyok;
  static constexpr auto CALLLORD_CHANCE_EVENT = PlayerState::decidecalllord;
  static constexpr auto CALLLORD_EVENT = PlayerState::calledlord;
  static constexpr auto NOTCALLLORD_EVENT = PlayerState::giveupcalllord;
  static constexpr auto GRABLORD_CHANCE_EVENT = PlayerState::decidegrablord;
  static constexpr auto GRABLORD_EVENT = PlayerState::grabedlord;
  static constexpr auto NOTGRABLORD_EVENT = PlayerState::giveupgrablord;
  static constexpr auto CERTIFYSELF_EVENT = PlayerState::certified;
  static constexpr auto WAIT_EVENT = PlayerState::waiting;
  static constexpr auto MYTURN_EVENT = PlayerState::countdown;
  static constexpr auto CALL_EVENT = PlayerState::cardsended;
  static constexpr auto NOTCALL_EVENT = PlayerState::notsend;
  static constexpr auto WIN_EVENT = PlayerState::winner;
  static constexpr auto LOSE_EVENT = PlayerState::looser;

  SeatMachine() : StateMachine(PlayerState::idle) {}

  bool canReady() const;
  void ready();
  void decideCallLord();
  void callLord(bool calls);
  void decideGrabLord();
  void grabLord(bool grabs);
  void selfCertified();
  void wait();
  void myturn();
  void sendedCard();
  void giveupSendCard();
  void win();
  void lose();
  void reset();

  /// The state left and the state entered, after the entered state's own event.
  Signal<PlayerState, PlayerState> CHANGE_STATE_EVENT;

private:
  void advance(const Transition<PlayerState>& transition);
};

/// One seat: who sits there, its cards, and its phase in the game.
class PlayerModel : public PlayerProfile, public SeatMachine {
public:
  SeatId myseat{};
  std::int64_t roomid = 0;
  std::int64_t tableid = 0;
  bool landlord = false;
  bool isdelegated = false;

  /// The player's own hand, or an opponent's once it is shown.
  HandCards cards;
  int cardscount = DEALT_HAND_SIZE;
  bool openhand = false;

  /// The last play; a pass leaves it.
  Cards currentCards;
  CardType currentCardType = CardType::Single;

  /// The outcome of the last game.
  bool iswinner = false;
  std::int64_t wincoin = 0;
};

}  // namespace vorla::ddz
