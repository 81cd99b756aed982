#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "peers/Peer.h"
#include "peers/dezhou/DezhouPeer.h"
#include "peers/dezhou/HoldemHands.h"
#include "peers/doudizhu/PendingStep.h"

namespace vorla::test {

/// The Hold'em table as a server runs it, for the stand-in program and for tests that play whole
/// hands. It opens the table of the room asked for, with that room's blinds and buy-ins, seats the
/// player with chips from the hall's purse, deals from a seeded deck, applies what the player
/// sends, plays the other seats by simple rules, shows down and pays the pots, side pots included.
/// A turn that runs out is played for the player as a server would: a check where the turn offers
/// one, else a fold.
class DezhouDealer : public Peer {
public:
  static constexpr int SEATS = 5;
  static constexpr Seconds ROBOT_THINKS = 1;
  static constexpr Seconds BETWEEN_STREETS = 1;
  static constexpr Seconds BEFORE_A_HAND = 2;
  /// The cards fly out before the first turn.
  static constexpr Seconds DEALING = 2;

  struct Seat {
    int sit = 0;
    Json playerId;
    std::string nickname;
    std::string picture;
    std::int64_t stack = 0;
    /// Put in during this hand, and during its betting round.
    std::int64_t inHand = 0;
    std::int64_t inRound = 0;
    std::array<std::string, 2> cards;
    bool dealt = false;
    bool folded = false;
    bool acted = false;
    bool isPlayer = false;

    bool live() const { return dealt && !folded; }
    bool allIn() const { return live() && stack == 0; }
    bool canAct() const { return live() && stack > 0; }
  };

  explicit DezhouDealer(DezhouPeer& dezhou, std::uint64_t seed = 1);

  bool poll() override { return false; }
  void tick() override;

  // What a test reads
  const std::vector<Seat>& seats() const { return _seats; }
  const Seat* seat(int sit) const;
  const Seat* playerSeat() const;
  /// Every chip put in during the hand, gathered or not.
  std::int64_t pot() const;
  /// The stacks and the pot, and what they should come to: the chips that the seats brought, less
  /// those taken away or tipped.
  std::int64_t chipsOnTheTable() const;
  std::int64_t chipsBrought() const { return _chipsBrought; }
  std::int64_t bigBlind() const { return _bigBlind; }
  bool handRunning() const { return _running; }
  int handsFinished() const { return _handsFinished; }
  const std::vector<std::string>& board() const { return _board; }
  /// The seat whose turn it is, if any.
  std::optional<int> toAct() const { return _toAct; }
  bool waitsForThePlayer() const;

private:
  struct Room {
    Json tableId;
    std::string name;
    std::int64_t smallBlind = 50;
    std::int64_t bigBlind = 100;
    std::int64_t cost = 2000;
    std::int64_t costMax = 10000;
  };

  void answerRequests();
  Room roomOf(const Json& tableId) const;
  Json openTable(const Room& room);
  Json tableInfo() const;
  Json seatRecord(const Seat& seat) const;
  Json seatRecords() const;
  Json snapshot() const;

  Json sitDown(const Json& data);
  void leave(bool standUpPush);
  Json topUp(const Json& data);
  Json tip(const Json& data);
  Json userBet(const Json& data);

  void startHand();
  void postBlind(Seat& seat, std::int64_t blind, const char* name, Json& record);
  void offerTurn();
  Json buttonsFor(const Seat& seat) const;
  Json quickBets(const Seat& seat, std::int64_t toCall, std::int64_t minRaise) const;
  void act(Seat& seat, std::int64_t num);
  void robotActs();
  void actForThePlayer();
  bool needsToAct(const Seat& seat) const;
  void proceed();
  void gather();
  void dealStreet();
  void settle();
  std::vector<HoldemPot> pots() const;
  std::string handNameOf(const Seat& seat) const;

  Seat& at(int sit);
  std::optional<int> nextSeat(int after, bool (Seat::*wanted)() const) const;
  std::int64_t currentBet() const;
  void spend(Seat& seat, std::int64_t chips);
  void win(Seat& seat, std::int64_t chips);

  DezhouPeer& _dezhou;
  std::uint64_t _seed;
  std::mt19937 _random;
  Room _room;
  std::vector<Seat> _seats;
  PendingStep _next;
  PendingStep _turnClock;
  bool _running = false;
  int _handsFinished = 0;
  int _dealerSit = 0;
  int _round = 0;
  std::int64_t _smallBlind = 50;
  std::int64_t _bigBlind = 100;
  std::int64_t _minRaise = 0;
  int _raises = 0;
  std::vector<std::string> _deck;
  std::vector<std::string> _board;
  std::optional<int> _toAct;
  /// Chips that seats brought to the table, less those taken away.
  std::int64_t _chipsBrought = 0;
};

}  // namespace vorla::test
