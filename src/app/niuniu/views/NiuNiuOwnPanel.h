#pragma once

#include <cstdint>

#include "app/niuniu/models/NiuNiuMe.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The player's picture, name and gold at the bottom of the table, and the online count beside.
class NiuNiuOwnPanel {
public:
  NiuNiuOwnPanel(Node& table, NiuNiuMe& me);

  void updateMyInfo();
  void setOnLineCount(std::int64_t count);

private:
  void ShowGold(std::int64_t gold);

  Node& _table;
  const NiuNiuMe& _me;
  Subscription _gold;
};

}  // namespace vorla::nn
