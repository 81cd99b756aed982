/*
 * Times the hint search for one fixed hand of twenty cards: the plays that beat a standing single,
 * straight or airplane, and the plays open to a player who leads.
 */
#include <benchmark/benchmark.h>

#include "app/doudizhu/utils/Hints.h"

namespace vorla::ddz {
namespace {

using namespace CardPredicate;

/// A landlord's hand with an answer to most plays: 4 55 666 777 888 9 10 JJ Q KKK.
const Cards HAND{"14", "15", "25", "16", "26", "36", "17", "27", "37", "18",
                 "28", "38", "19", "1a", "1b", "2b", "1c", "1d", "2d", "3d"};

void hintsOver(benchmark::State& state, const Cards& standing) {
  // Both conversions stay outside the loop and so out of the figure, while typeOfPlay runs in each
  // pass and is timed with the search.
  const WQCards hand = convertTolvekToWQ(HAND);
  const WQCards last = convertTolvekToWQ(standing);
  for ([[maybe_unused]] auto run : state) {
    benchmark::DoNotOptimize(get_cards_larger(typeOfPlay(last), hand));
  }
}

void hintForALead(benchmark::State& state) {
  const WQCards hand = convertTolvekToWQ(HAND);
  for ([[maybe_unused]] auto run : state) {
    benchmark::DoNotOptimize(get_cards_anyone(hand));
  }
}

BENCHMARK_CAPTURE(hintsOver, single, Cards{"43"});
BENCHMARK_CAPTURE(hintsOver, straight, Cards{"43", "44", "45", "46", "47"});
BENCHMARK_CAPTURE(hintsOver, airplane, Cards{"23", "33", "43", "24", "34", "44", "49", "4a"});
BENCHMARK(hintForALead);

}  // namespace
}  // namespace vorla::ddz
