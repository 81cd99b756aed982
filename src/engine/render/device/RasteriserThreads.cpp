#include "engine/render/device/RasteriserThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace vorla {
namespace {

/// The variable that the software rasteriser reads for the size of its pool.
constexpr const char* POOL_VARIABLE = "LP_NUM_THREADS";

/// What one thread fills of a whole-window frame within half of the 50 ms that a frame may take
/// at worst, leaving the rest to the main thread and a busy machine: a frame of 1920 by 1080 takes
/// four.
constexpr std::int64_t PIXELS_PER_THREAD = 1920 * 1080 / 4;

}  // namespace

int RasteriserThreads::countFor(std::int64_t largestFramePixels, int processors) {
  const std::int64_t needed = (largestFramePixels + PIXELS_PER_THREAD - 1) / PIXELS_PER_THREAD;
  return static_cast<int>(std::clamp<std::int64_t>(needed, 1, std::max(processors, 1)));
}

RasteriserThreads::RasteriserThreads(std::int64_t largestFramePixels) {
  const char* set = std::getenv(POOL_VARIABLE);
  if (set && *set) return;
  _chosen = countFor(largestFramePixels, static_cast<int>(std::thread::hardware_concurrency()));
  setenv(POOL_VARIABLE, std::to_string(*_chosen).c_str(), 1);
}

RasteriserThreads::~RasteriserThreads() {
  if (_chosen) unsetenv(POOL_VARIABLE);
}

}  // namespace vorla
