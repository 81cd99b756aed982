#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/damage/PixelRect.h"

struct SDL_Window;

namespace vorla {

/// Shows parts of the window's back buffer without swapping it, where the driver can, so that the
/// back buffer keeps the picture from one frame to the next and only what changed is copied.
class PartialPresent {
public:
  /// Nothing where the window's system or driver offers no such copy.
  static std::unique_ptr<PartialPresent> find(SDL_Window* window);

  PartialPresent(const PartialPresent&) = delete;
  PartialPresent& operator=(const PartialPresent&) = delete;
  ~PartialPresent();

  /// The areas count from the top-left corner of a back buffer `height` pixels high.
  void show(std::span<const PixelRect> areas, int height) const;

  /// The rectangles that show the areas: fewer than they, where copying a few pixels more costs
  /// less than the copies saved. The back buffer holds the whole picture, so that a copy may reach
  /// beyond what changed.
  static std::vector<PixelRect> copiesFor(std::span<const PixelRect> areas);

private:
  struct Calls;
  explicit PartialPresent(std::unique_ptr<Calls> calls);

  std::unique_ptr<Calls> _calls;
};

}  // namespace vorla
