#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// One of the lists that the shell keeps from the server's notices: mail, activities or
/// announcements. It stays ordered by `sort` and holds at most `LONGEST` entries: beyond that the
/// oldest go, with a log line.
///
/// The order is the one that the shell has always shown: each place in turn takes the least of the
/// entries from it on by exchange, so that entries of equal `sort` may change places among
/// themselves. Only the places that such an exchange changes cost more than a look.
class KeptList {
public:
  static constexpr std::size_t LONGEST = 100;

  explicit KeptList(std::string_view name) : _name(name) {}

  const std::vector<Json>& entries() const { return _entries; }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }

  /// The whole list, as one reply gives it.
  void assign(const std::vector<Json>& entries);

  /// Each of the entries, in their order, goes to the front, so that the last comes first.
  void prepend(const std::vector<Json>& entries);

  /// The entries go to the end, in their order.
  void append(const std::vector<Json>& entries);

private:
  struct Kept {
    Json entry;
    double sort;
    /// Later arrivals have greater numbers.
    std::uint64_t arrival;
  };

  enum class End { Front, Back };

  void add(const std::vector<Json>& entries, End end);
  void dropOldest();
  void order();

  std::string_view _name;
  std::vector<Kept> _kept;
  std::vector<Json> _entries;
  std::uint64_t _arrivals = 0;
};

}  // namespace vorla::ddz
