#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorla {

/// A software rasteriser wakes every thread of its pool for each frame, however little of the
/// window the frame changes, and on a table that changes a few small parts 60 times a second the
/// waking costs as much as the pixels. So its pool is only as large as a frame that changes the
/// whole window, as when a box comes up, needs to be filled in time. The rasteriser reads the size
/// once, as it starts; a hardware driver does not read it.
class RasteriserThreads {
public:
  /// Threads for frames of so many pixels, on so many processors.
  static int countFor(std::int64_t largestFramePixels, int processors);

  /// Sets the size for frames of so many pixels until this goes, unless the user has set one.
  explicit RasteriserThreads(std::int64_t largestFramePixels);
  RasteriserThreads(const RasteriserThreads&) = delete;
  RasteriserThreads& operator=(const RasteriserThreads&) = delete;
  /// Programs that this one starts are not given the size.
  ~RasteriserThreads();

  /// The size that it set; none where the user set one.
  std::optional<int> chosen() const { return _chosen; }

private:
  std::optional<int> _chosen;
};

}  // namespace vorla
