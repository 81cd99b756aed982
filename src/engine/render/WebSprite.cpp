/*
 * Starts from the placeholder and keeps the address for OnCreate.
 */
#include "engine/render/WebSprite.h"

namespace vorla {

WebSprite::WebSprite(std::string address, std::optional<Size> size, std::string_view placeholder)
    : Sprite(placeholder), _address(std::move(address)) {
  // Even a zero size counts as given.
  if (size) fitTo(*size, Fit::Contain);
}

}  // namespace vorla
