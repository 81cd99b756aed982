#pragma once

#include <array>
#include <cstdint>

#include "app/niuniu/models/NiuNiuBankerQueue.h"
#include "app/niuniu/models/NiuNiuMe.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The banker's picture, name, gold and rounds in a row, and the banker button's picture, as the
/// banker queue has them.
class NiuNiuBankerPanel {
public:
  NiuNiuBankerPanel(Node& table, NiuNiuBankerQueue& queue, const NiuNiuMe& me);

  /// A masked banker shows others a second name and the fallback head.
  void updateBanker();
  void setBankerBet(std::int64_t gold);
  void setBankerButton();
  void setBankerRound();

private:
  Node& _table;
  const NiuNiuBankerQueue& _queue;
  const NiuNiuMe& _me;
  std::array<Subscription, 4> _heard;
};

}  // namespace vorla::nn
