#pragma once

#include <string>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// The WeChat app on Android.
class WeChat {
public:
  virtual ~WeChat() = default;

  virtual void open() = 0;
  virtual void requestName() = 0;
  virtual void requestIconUrl() = 0;

  Signal<std::string> nameArrived;
  Signal<std::string> iconUrlArrived;
};

}  // namespace vorla::host
