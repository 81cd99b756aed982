/*
 * Spreads the entry, reconnect and new-round data over the parts of the table model, and combines
 * the own bets, the banker and the queue to judge whether a round was sat out.
 */
#include "app/niuniu/models/NiuNiuTableModel.h"

namespace vorla::nn {

void NiuNiuTableModel::enter(const NiuNiuEnterInfo& info) {
  me.enter(info);
  desk.enter(info);
  seats.enter(info);
  round.enter(info);
  queue.enter(info);
  // Without a valid deal in the reply the previous one stays.
  if (info.handful_cards) handful_cards = info.handful_cards;
}

void NiuNiuTableModel::reconnect(const NiuNiuReConnectInfo& info) {
  if (info.bet) me.setMyBet(*info.bet);
  if (info.configs) round.TakeConfigs(*info.configs, false);
  if (info.handful_cards) handful_cards = info.handful_cards;
  desk.reconnect(info);
  queue.reconnect(info);
}

void NiuNiuTableModel::apply(const NewGamePush& push) {
  queue.apply(push);
  if (push.my_bet) me.setMyBet(*push.my_bet);
}

void NiuNiuTableModel::CountSettledRound() {
  round.CountSettledRound(!desk.HasOwnBets() && !queue.bankerIsMe && !queue.isInCandidateList);
}

}  // namespace vorla::nn
