#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/events/Subscription.h"
#include "engine/render/picture/Frame.h"

namespace vorla {

/// For a PNG or JPEG picture from outside, no larger than it takes to cover `room`. Nothing if the
/// bytes are none, or too large a one.
std::optional<Frame> frameOf(std::string bytes, std::optional<Size> room);

/// Hands over a PNG or JPEG picture from the web, no larger than it takes to cover `room`: inside
/// this call if it is on disk already, and never if it fails or is too large.
[[nodiscard]] Subscription fetchWebPicture(const std::string& address, std::optional<Size> room,
                                           std::function<void(Frame)> receiver);

}  // namespace vorla
