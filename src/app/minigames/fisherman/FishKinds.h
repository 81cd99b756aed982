#pragma once

#include <span>
#include <string_view>

#include "engine/core/Clock.h"

namespace vorla {

/// How one kind of fish swims across the sea: two looping layouts and how long each plays.
struct FishClass {
  std::string_view fileName1;
  std::string_view fileName2;
  Seconds fishTime1 = 0;
  Seconds fishTime2 = 0;
  int rate1 = 100;  ///< the chance in percent of going on with the first layout
  float speed = 0;  ///< design pixels a second
  int lowest = 0;   ///< the band of heights from the bottom of the sea
  int highest = 0;
  int weight = 0;  ///< out of 100
};

/// A kind drawn by weight, 1 to 8, from a number 1 to 100.
int getFishType(int draw);

const FishClass& getFishClass(int kind);

}  // namespace vorla
