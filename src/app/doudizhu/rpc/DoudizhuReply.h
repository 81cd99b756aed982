#pragma once

#include <stdexcept>

#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// An answer or a push; the two look alike.
struct DoudizhuReply {
  int code = 0;
  Json data;
};

/// Thrown while a reply is decoded. The hub logs it and drops the reply.
class BadMessage : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorla::ddz
