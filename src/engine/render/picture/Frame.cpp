/*
 * Spans a picture whole, its size read before the pointer is moved.
 */
#include "engine/render/picture/Frame.h"

#include "engine/render/picture/Picture.h"

namespace vorla {

Frame Frame::whole(std::shared_ptr<Picture> picture) {
  const Size size = picture->size();
  return {std::move(picture), {{}, size}};
}

}  // namespace vorla
