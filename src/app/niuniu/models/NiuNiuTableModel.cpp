#include "app/niuniu/models/NiuNiuTableModel.h"

namespace vorla::nn {

void NiuNiuTableModel::enter(const NiuNiuEnterInfo& info) {
  me.enter(info);
  desk.enter(info);
  seats.enter(info);
  round.enter(info);
  queue.enter(info);
  if (info.handful_cards) handful_cards = info.handful_cards;
}

void NiuNiuTableModel::CountSettledRound() {
  round.CountSettledRound(!desk.HasOwnBets() && !queue.bankerIsMe && !queue.isInCandidateList);
}

}  // namespace vorla::nn
