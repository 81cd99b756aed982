#include "app/doudizhu/standalone/models/KeptList.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace vorla::ddz {
namespace {

double sortOf(const Json& entry) {
  return entry["sort"].number().value_or(0);
}

/// The least key of each stretch of places, to find the first place after another whose key is
/// below a value without looking at every place between.
class LeastKeys {
public:
  explicit LeastKeys(const std::vector<double>& keys) : _count(keys.size()) {
    while (_leaves < _count)
      _leaves *= 2;
    _least.assign(2 * _leaves, std::numeric_limits<double>::infinity());
    for (std::size_t place = 0; place < _count; ++place)
      set(place, keys[place]);
  }

  void set(std::size_t place, double key) {
    std::size_t node = _leaves + place;
    _least[node] = key;
    for (node /= 2; node > 0; node /= 2)
      _least[node] = std::min(_least[2 * node], _least[2 * node + 1]);
  }

  /// The first place from `from` on whose key is below `value`, or the count when there is none.
  std::size_t firstBelow(std::size_t from, double value) const {
    return firstBelow(1, 0, _leaves, from, value);
  }

private:
  std::size_t firstBelow(std::size_t node, std::size_t begin, std::size_t end, std::size_t from,
                         double value) const {
    if (end <= from || !(_least[node] < value)) return _count;
    if (end - begin == 1) return begin;
    const std::size_t middle = begin + (end - begin) / 2;
    const std::size_t left = firstBelow(2 * node, begin, middle, from, value);
    return left < _count ? left : firstBelow(2 * node + 1, middle, end, from, value);
  }

  std::size_t _count;
  std::size_t _leaves = 1;
  std::vector<double> _least;
};

/// For each place in turn, every later entry with a smaller key changes places with the one there,
/// in the order in which they lie. Places at which nothing changes cost one look each.
template <class Swap>
void exchangeSort(std::vector<double>& keys, Swap swap) {
  LeastKeys least(keys);
  for (std::size_t place = 0; place < keys.size(); ++place) {
    for (std::size_t other = least.firstBelow(place + 1, keys[place]); other < keys.size();
         other = least.firstBelow(other + 1, keys[place])) {
      std::swap(keys[place], keys[other]);
      swap(place, other);
      least.set(place, keys[place]);
      least.set(other, keys[other]);
    }
  }
}

}  // namespace

void KeptList::assign(const std::vector<Json>& entries) {
  _kept.clear();
  add(entries, End::Back);
}

void KeptList::prepend(const std::vector<Json>& entries) {
  add(entries, End::Front);
}

void KeptList::append(const std::vector<Json>& entries) {
  add(entries, End::Back);
}

void KeptList::add(const std::vector<Json>& entries, End end) {
  // Of a list longer than can be kept, only its last entries could stay.
  const std::size_t skipped = entries.size() > LONGEST ? entries.size() - LONGEST : 0;
  std::vector<Kept> added;
  added.reserve(entries.size() - skipped);
  for (auto entry = entries.begin() + static_cast<std::ptrdiff_t>(skipped); entry != entries.end();
       ++entry) {
    added.push_back({*entry, sortOf(*entry), _arrivals++});
  }
  if (end == End::Front) {
    std::ranges::reverse(added);
    _kept.insert(_kept.begin(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  } else {
    _kept.insert(_kept.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  }
  if (skipped > 0)
    logInfo("{}: {} entries beyond the {} kept are dropped", _name, skipped, LONGEST);
  dropOldest();
  order();
}

void KeptList::dropOldest() {
  if (_kept.size() <= LONGEST) return;
  const std::size_t excess = _kept.size() - LONGEST;
  std::vector<std::uint64_t> arrivals;
  arrivals.reserve(_kept.size());
  for (const Kept& kept : _kept)
    arrivals.push_back(kept.arrival);
  std::ranges::nth_element(arrivals, arrivals.begin() + static_cast<std::ptrdiff_t>(excess - 1));
  const std::uint64_t newestDropped = arrivals[excess - 1];
  std::erase_if(_kept, [&](const Kept& kept) { return kept.arrival <= newestDropped; });
  logInfo("{}: the {} oldest entries are dropped, {} are kept", _name, excess, _kept.size());
}

void KeptList::order() {
  std::vector<double> keys;
  keys.reserve(_kept.size());
  for (const Kept& kept : _kept)
    keys.push_back(kept.sort);
  exchangeSort(keys, [&](std::size_t a, std::size_t b) { std::swap(_kept[a], _kept[b]); });
  _entries.clear();
  _entries.reserve(_kept.size());
  for (const Kept& kept : _kept)
    _entries.push_back(kept.entry);
}

}  // namespace vorla::ddz
