#include "app/dezhou/lobby/table/views/SeatRingDZ.h"

#include "app/share/effects/RoundPicture.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla::dz {
namespace {

/// The rings are baked with a blurred glow either side of a line, whose pixels that are not wholly
/// clear lie from 0.44 to 1.01 of the radius of the circle inscribed in the picture. The band keeps
/// more than two pixels clear of them, for filtering, at the sizes at which they show.
constexpr double INNER = 0.41;
constexpr double OUTER = 1.03;

}  // namespace

void FillSeatRing(Node& holder, std::string_view picture, Blend blend) {
  static const Outline BAND = RoundPicture::Ring(INNER, OUTER);
  RoundPicture::Fill(holder, picture, BAND, blend);
}

Owned<Node> CreateSeatRing(std::string_view picture, Blend blend) {
  auto holder = create<Node>();
  holder->setSize(G_Pictures->frame(picture).size());
  holder->setAnchor(ANCHOR_CENTER);
  FillSeatRing(*holder, picture, blend);
  return holder;
}

}  // namespace vorla::dz
