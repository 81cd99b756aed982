/*
 * Holds the table of fish kinds and answers two questions from it: which kind a random number
 * stands for, and how that kind swims.
 */
#include "app/minigames/fisherman/FishKinds.h"

#include <array>

#include "app/minigames/fisherman/FishermanRecords.h"

namespace vorla {
namespace {

// The last column, the weights, adds up to 100, so that the draws 1 to 100 are shared out
// completely.
constexpr std::array<FishClass, FISH_KINDS> KINDS{{
    {"fisherman_fish1_1.csb", "fisherman_fish1_2.csb", 0.34, 2.5, 70, 130, 360, 640, 30},
    {"fisherman_fish2_1.csb", "fisherman_fish2_2.csb", 0.67, 4, 85, 270, 360, 640, 25},
    {"fisherman_fish3_1.csb", "fisherman_fish3_2.csb", 1.1, 2.34, 90, 65, 360, 640, 11},
    {"fisherman_fish4_1.csb", "fisherman_fish4_2.csb", 0.5, 2, 70, 100, 220, 520, 10},
    {"fisherman_fish5_1.csb", "fisherman_fish5_2.csb", 0.69, 1.67, 80, 100, 220, 520, 7},
    {"fisherman_fish6_1.csb", "fisherman_fish6_1.csb", 0.67, 0.67, 100, 80, 220, 520, 9},
    {"fisherman_fish7_1.csb", "fisherman_fish7_2.csb", 1.34, 1.5, 85, 100, 150, 330, 5},
    {"fisherman_fish8_1.csb", "fisherman_fish8_2.csb", 1, 3.34, 80, 260, 150, 330, 3},
}};

}  // namespace

// Adds up the weights until they reach the draw: for 60 the sums run 30, 55, 66, which gives kind
// 3.
int getFishType(int draw) {
  int reached = 0;
  for (int kind = 1; kind <= FISH_KINDS; ++kind) {
    reached += KINDS[kind - 1].weight;
    if (draw <= reached) return kind;
  }
  return FISH_KINDS;
}

const FishClass& getFishClass(int kind) {
  // Kinds count from 1; at() throws for one outside the table.
  return KINDS.at(kind - 1);
}

}  // namespace vorla
