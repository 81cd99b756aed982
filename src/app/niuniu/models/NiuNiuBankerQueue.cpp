#include "app/niuniu/models/NiuNiuBankerQueue.h"

#include <utility>

namespace vorla::nn {

void NiuNiuBankerQueue::TakeBanker(const NiuNiuBanker& next) {
  banker = next;
  bankerRound = next.round.value_or(0);
}

void NiuNiuBankerQueue::ChangeBanker(const NiuNiuBanker& next) {
  banker = next;
  bankerIsMe = next.bankerIsMe;
  bankerRound = next.is_robot ? 0 : 1;
}

std::optional<std::int64_t> NiuNiuBankerQueue::bankerGold() const {
  return banker ? std::optional(banker->bet) : std::nullopt;
}

std::optional<std::string> NiuNiuBankerQueue::TakeEndOfBanking() {
  const int rounds = std::exchange(bankerRound, 0);
  if (rounds >= MOST_ROUNDS) return "您已连续坐庄10次\r\n是否继续报名？";
  if (rounds > 0) return "您已下庄\r\n是否继续报名？";
  return std::nullopt;
}

void NiuNiuBankerQueue::LeaveBanking() {
  bankerIsMe = false;
  isInCandidateList = false;
}

}  // namespace vorla::nn
