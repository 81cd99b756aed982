#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// A short text about a prize, centred on its position. It rises away and removes itself.
class PrizeNotification : public Node {
public:
  explicit PrizeNotification(std::string text) : _text(std::move(text)) {}

protected:
  void OnCreate() override;

private:
  std::string _text;
};

}  // namespace vorla::ddz
