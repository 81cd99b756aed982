#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"

namespace vorla::test {

/// The monkey's own chance, apart from the application's.
class Dice : public Random {
public:
  struct Choice {
    int weight;
    std::function<void()> deed;
  };

  using Random::Random;

  bool oneIn(int count) { return between(1, count) == 1; }

  /// Does one of the deeds, each as often as its weight says.
  void choose(const std::vector<Choice>& choices) {
    int total = 0;
    for (const Choice& choice : choices) {
      total += choice.weight;
    }
    int roll = between(1, total);
    for (const Choice& choice : choices) {
      roll -= choice.weight;
      if (roll <= 0) return choice.deed();
    }
  }
};

}  // namespace vorla::test
