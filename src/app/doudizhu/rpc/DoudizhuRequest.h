#pragma once

#include <initializer_list>

#include "app/doudizhu/configs/Protocol.h"
#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// What a service builds and the hub sends.
struct DoudizhuRequest {
  using Fields = std::initializer_list<Json::Member>;

  /// A field without a value is left out.
  template <class Type>
  DoudizhuRequest(Protocol::Command service, Type type, Fields fields = {})
      : command(service), body(Json::object(fields).set("t", static_cast<int>(type))) {}

  Protocol::Command command;
  Json body;
};

}  // namespace vorla::ddz
