#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "peers/HallPeer.h"
#include "peers/doudizhu/PendingStep.h"

namespace vorla::test {

/// The stand-in Niuniu table, which the stand-in hall serves on its own connection. It plays from
/// the hall's player's purse, keeps the banker and the bets, deals from a seeded deck and settles
/// as a server would. The program paces whole rounds by itself; a test moves the round on step by
/// step.
class NiuniuTable : public Peer {
public:
  enum class Phase { Betting, Dealing, Settling, Waiting };

  struct Timing {
    int count_card_cd = 12;
    int send_card_cd = 19;
    int start_new = 9;
  };

  NiuniuTable(HallPeer& hall, bool paced);

  bool poll() override { return false; }
  void tick() override;

  /// From now on the table paces whole rounds by itself, as for the stand-in program.
  void pace();

  // The steps of a round, each one push
  void newGame();
  void pushCards();
  void account();
  /// Others bet: each area's total rises by the amount.
  void othersBet(std::int64_t perArea);
  void endBanking();

  /// What the entry reply says, before the table is entered.
  Json enterInfo() const;
  Json configs() const;
  Json hands() const;
  Json seats() const;

  Phase phase = Phase::Waiting;
  Timing timing;
  /// The player's gold is the purse of every stand-in game.
  StandInPlayer& player;
  std::int64_t gold() const { return player.gold(); }
  std::int64_t bankerGold = 1'000'000;
  int bankerRound = 1;
  bool playerIsBanker = false;
  bool inQueue = false;
  int kictLimit = 0;
  std::int64_t limitGold = 20'000;
  bool wagerGears = true;
  /// Seconds since the round began, for a player who enters while it runs.
  int secondsIntoRound = 0;
  std::array<std::int64_t, 4> desk{};
  std::array<std::int64_t, 4> mine{};
  std::array<std::optional<int>, 8> seated;  ///< which seats hold someone: 0 the player
  std::vector<std::string> histories;

private:
  static constexpr const char* PLAYER_ID = "10001";

  void answerRequests();
  Json wager(const Json& data);
  Json banker() const;
  Json candidates() const;
  Json positions(const std::array<std::int64_t, 4>& amounts) const;
  void deal();
  /// While the round bets, the crowd raises the desk every few seconds.
  void CrowdBets();
  int SecondsIntoRound() const;
  void schedule(Phase next, Seconds after);

  HallPeer& _hall;
  bool _paced;
  std::uint64_t _seed = 7;
  std::array<std::array<std::string, 5>, 5> _cards{};
  std::array<int, 5> _types{};
  std::array<bool, 5> _wins{};
  PendingStep _next;
  PendingStep _crowd;
  std::int64_t _ticksIntoRound = 0;
};

}  // namespace vorla::test
