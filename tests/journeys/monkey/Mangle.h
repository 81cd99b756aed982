#pragma once

#include "engine/core/encoding/Json.h"
#include "journeys/monkey/Dice.h"

namespace vorla::test {

/// The value with one part, at any depth, left out, repeated or replaced by something unfitting.
Json mangle(const Json& value, Dice& dice);

}  // namespace vorla::test
