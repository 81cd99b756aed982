#include "app/niuniu/models/NiuNiuRound.h"

#include <algorithm>

namespace vorla::nn {

RoundTiming RoundTiming::From(const NiuNiuConfigs& configs) {
  RoundTiming timing;
  timing.count_card_cd = configs.count_card_cd.value_or(0);
  timing.send_card_cd = configs.send_card_cd.value_or(0) - BETTING_CLOCK_LEAD;
  timing.account_new_cd = configs.start_new.value_or(0) - SETTLEMENT_CLOCK_LEAD;
  timing.totalTime =
      timing.count_card_cd + configs.send_card_cd.value_or(0) + timing.account_new_cd;
  return timing;
}

void NiuNiuRound::setState(NiuNiuTableState next) {
  _left.emit(_state);
  _state = next;
  _entered.emit(_state);
}

void NiuNiuRound::enter(const NiuNiuEnterInfo& info) {
  // The betting time left belongs to the round that is betting now, not to a later one.
  if (info.wager_cd && !info.handful_cards) TakeEntryBettingTime(*info.wager_cd);
  if (info.configs) TakeConfigs(*info.configs, true);
}

void NiuNiuRound::TakeConfigs(const NiuNiuConfigs& configs, bool atEntry) {
  _timing = RoundTiming::From(configs);
  if (atEntry) config_round_limit = configs.kict_limit.value_or(0);
}

void NiuNiuRound::TakeEntryBettingTime(int wager_cd) {
  _wager_cd = std::max(wager_cd - RoundTiming::ENTRY_BETTING_LEAD, 0);
}

void NiuNiuRound::CountSettledRound(bool idle) {
  count_NoBet = idle && config_round_limit > 0 ? count_NoBet + 1 : 1;
}

bool NiuNiuRound::TakeIdleLimit() {
  // The count starts at 1, so the limit comes after one idle round fewer than it says.
  if (config_round_limit <= 0 || count_NoBet <= 1 || count_NoBet < config_round_limit) return false;
  count_NoBet = 1;
  return true;
}

}  // namespace vorla::nn
