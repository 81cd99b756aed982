#pragma once

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "engine/core/encoding/Json.h"
#include "peers/doudizhu/PendingStep.h"

namespace vorla::test {

/// A member of the files in `fixtures/doudizhu`.
Json tableFixture(std::string_view name);

/// The stand-in's one table: the client against two plain players, in the order and with the pauses
/// of a real server. Its first hand is the fixture "deal"; later ones are shuffled.
class ScriptedTable {
public:
  static constexpr int SEATS = 3;
  static constexpr int CLIENT_SEAT = 1;

  using Send = std::function<void(int code, const Json& data)>;

  explicit ScriptedTable(Send send);

  void onRequest(const Json& request);
  void tick() { _next.tick(); }

  /// From the request to start until the game's last hand has ended.
  bool isRunning() const { return _running; }
  void abandon();

  /// Deals to the same three players, whatever was going on.
  void startHand();

  /// Between two hands of a game, the next is dealt at another table.
  void changeTable();

  const ddz::Cards& handOf(int seat) const { return _hand.cards.at(seat); }
  bool awaitsClient() const { return _hand.turn == CLIENT_SEAT && !_hand.delegated; }
  int handsFinished() const { return _handsFinished; }
  bool clientWon() const { return _clientWon; }
  int scoreOf(int seat) const { return _scores.at(static_cast<std::size_t>(seat)); }
  /// 1 for the best score at the table; seats of equal scores share a rank.
  int rankOf(int seat) const;

  /// The data of the room login.
  Json room = tableFixture("room");
  int handsPerGame = 2;

  /// Runs right after the last hand's settlement.
  std::function<void()> onGameOver;

private:
  enum class Phase { Bidding, Playing };

  struct Hand {
    std::array<ddz::Cards, SEATS> cards;
    ddz::Cards lordCards;
    Phase phase = Phase::Bidding;
    std::optional<int> turn;
    int bids = 0;
    std::optional<int> lord;
    int rate = 1;
    ddz::Cards toBeat;
    int lastPlayer = CLIENT_SEAT;
    bool delegated = false;

    /// All that has been said about it, for a client that comes back.
    std::vector<std::pair<int, Json>> history;
  };

  void startGame();
  void rejoin();
  void sendRoom(bool isContinue);
  void sendSeating();
  void shuffle();

  void giveTurn(int seat);
  void awaitClient();
  void setDelegated(bool delegated);
  void moveAutomatically();
  void onClientPlay(const Json& codes);

  void bid(bool wantsLord);
  void confirmLord();
  void play(const ddz::Cards& cards);
  void settle(int winner);
  void doubleRate(int seat);
  void announce(int code, const Json& data);

  Send _send;
  PendingStep _next;
  std::mt19937 _chance;
  Hand _hand;
  std::array<int, SEATS> _scores{};
  int _round = 0;
  int _handsFinished = 0;
  int _tableId = 1;
  bool _seatsChanged = false;
  bool _running = false;
  bool _clientWon = false;
};

}  // namespace vorla::test
