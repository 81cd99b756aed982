#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/doudizhu/single/OfflineReplies.h"
#include "app/doudizhu/single/SPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"

namespace vorla::ddz {

/// Stands in for the Doudizhu server offline: seats the player against two computers, deals and
/// runs the game, and answers as the server would. It trusts the table to check the player's moves.
///
/// A reply is handled inside the call that sends it, and may bring the next request with it. So
/// every step changes the game before it reports, and does nothing after announcing the human's
/// turn.
class SConnector {
public:
  /// Takes each {code, data} reply of the Game service.
  using Receiver = std::function<void(const Json& reply)>;

  explicit SConnector(Receiver receiver) : _receiver(std::move(receiver)) {}

  /// One request. What is not a move of the game gets no answer.
  void recMsg(int command, std::string_view text);

  /// The human's turn has run out, and is played as a computer would.
  void playerTimeout();

  /// The player has left: nothing more happens until the next game is started.
  void abandonGame();

  /// Whether the human's side won the last game that was played to its end.
  bool humanWon() const { return _lastResults[OfflineReplies::HUMAN_SEAT].win; }

  /// How each seat came out of the last game that was played to its end.
  const PerSeat<OfflineReplies::SeatOutcome>& lastResults() const { return _lastResults; }

private:
  enum class State { Abandoned, Running, Over };

  struct Game {
    State state = State::Abandoned;
    int tableRate = 1;
    OfflineReplies::RateReason rateReason;
    std::optional<SeatId> lastSender;
    int giveUpCount = 0;
    /// The play to beat; empty for a lead.
    Cards lastSendCards;
    int callLandorCount = 0;
    /// Whoever called or grabbed last, and in the end the landlord.
    std::optional<SeatId> callLandorSeatId;
    Cards lordCards;
  };

  void humanRequest(const Json& request);
  void startGame();
  void deal();

  void callingTurn(SeatId seat);
  void decide(SeatId seat, bool wantsLord);
  void continueCalling(SeatId lastSeat);
  void settleLandlord(SeatId seat);

  void playingTurn(SeatId seat);
  void move(SeatId seat, const Cards& cards);
  void play(SeatId seat, const Cards& cards);
  void pass(SeatId seat);
  void gameOver(SeatId winner);

  void doubleRate(SeatId seat);
  void sendMsg(const Json& reply);
  void later(Seconds delay, std::function<void()> step);

  Receiver _receiver;
  PerSeat<SPlayer> _players;
  Game _game;
  PerSeat<OfflineReplies::SeatOutcome> _lastResults;
  Subscription _pendingStep;
};

}  // namespace vorla::ddz
