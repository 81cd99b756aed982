#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vorla::test {

/// The one player of the stand-in world, with the one purse that every stand-in game plays from,
/// as an operator's servers keep a single balance for all of their games. The hall owns it and
/// tells the client of every change; each game tells its own screens as its protocol does.
class StandInPlayer {
public:
  /// Called with the balance before and after a change.
  using Watcher = std::function<void(std::int64_t old, std::int64_t now)>;

  StandInPlayer(std::int64_t gold, std::int64_t tickets) : _gold(gold), _tickets(tickets) {}
  StandInPlayer(const StandInPlayer&) = delete;
  StandInPlayer& operator=(const StandInPlayer&) = delete;

  std::int64_t gold() const { return _gold; }
  std::int64_t tickets() const { return _tickets; }

  /// A balance never goes below 0. Nothing is told of a change that changes nothing.
  void setGold(std::int64_t gold) { change(_gold, gold, _goldWatchers); }
  void addGold(std::int64_t delta) { setGold(_gold + delta); }
  void addTickets(std::int64_t delta) { change(_tickets, _tickets + delta, _ticketWatchers); }

  void watchGold(Watcher watcher) { _goldWatchers.push_back(std::move(watcher)); }
  void watchTickets(Watcher watcher) { _ticketWatchers.push_back(std::move(watcher)); }

private:
  static void change(std::int64_t& balance, std::int64_t now, const std::vector<Watcher>& watchers);

  std::int64_t _gold;
  std::int64_t _tickets;
  std::vector<Watcher> _goldWatchers;
  std::vector<Watcher> _ticketWatchers;
};

}  // namespace vorla::test
