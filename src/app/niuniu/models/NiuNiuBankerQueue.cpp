/*
 * Keeps the banker's record, the rounds banked and the player's standing in step with the server's
 * replies and pushes. Each handler stores what came and then emits the signals for it, so the
 * views follow without being called from here. The handlers differ in what a missing value means:
 * some keep the old value, others reset it.
 */
#include "app/niuniu/models/NiuNiuBankerQueue.h"

#include <utility>

namespace vorla::nn {

void NiuNiuBankerQueue::enter(const NiuNiuEnterInfo& info) {
  bankerIsMe = info.bankerIsMe;
  if (info.configs) TakeConfigs(*info.configs);
  // An entry without a banker clears the record, while a reconnect without one keeps it.
  banker = info.banker;
  if (info.banker) {
    TakeBanker(*info.banker);
    bankerShown.emit();
  }
  isInCandidateList = info.is_in_candidates;
  standingChanged.emit();
  roundsChanged.emit();
}

void NiuNiuBankerQueue::reconnect(const NiuNiuReConnectInfo& info) {
  if (info.banker) {
    TakeBanker(*info.banker);
    bankerShown.emit();
  }
  bankerIsMe = info.bankerIsMe;
  if (info.configs) TakeConfigs(*info.configs);
  isInCandidateList = info.is_in_candidates;
  // Comes after both bankerIsMe and isInCandidateList are set, so listeners see the whole
  // standing.
  standingChanged.emit();
  roundsChanged.emit();
}

void NiuNiuBankerQueue::apply(const NewGamePush& push) {
  if (push.banker_bet) setBankerBet(*push.banker_bet);
  // A push without rounds resets the count to 0, whereas a settlement without them leaves it.
  bankerRound = push.banker_round.value_or(0);
  roundsChanged.emit();
}

void NiuNiuBankerQueue::apply(const NiuNiuAccount& account) {
  if (account.banker_round) {
    bankerRound = *account.banker_round;
    roundsChanged.emit();
  }
  isInCandidateList = account.is_in_candidates;
  standingChanged.emit();
}

void NiuNiuBankerQueue::apply(const ChangeBankerPush& push) {
  // The count starts again even if the push names no banker.
  bankerRound = 0;
  if (push.banker) {
    ChangeBanker(*push.banker);
    bankerShown.emit();
    standingChanged.emit();
  }
  roundsChanged.emit();
}

void NiuNiuBankerQueue::apply(const BankerApplyReply& reply) {
  isInCandidateList = reply.beTheCandidate;
  standingChanged.emit();
}

void NiuNiuBankerQueue::LeaveQueue() {
  isInCandidateList = false;
  standingChanged.emit();
}

// Leaves isInCandidateList as it is, unlike LeaveBanking.
std::optional<std::string> NiuNiuBankerQueue::ForceOff() {
  auto asked = TakeEndOfBanking();
  bankerIsMe = false;
  standingChanged.emit();
  return asked;
}

void NiuNiuBankerQueue::setBankerBet(std::int64_t gold) {
  if (banker) banker->bet = gold;
  goldChanged.emit(gold);
}

void NiuNiuBankerQueue::TakeBanker(const NiuNiuBanker& next) {
  banker = next;
  bankerRound = next.round.value_or(0);
}

void NiuNiuBankerQueue::ChangeBanker(const NiuNiuBanker& next) {
  banker = next;
  bankerIsMe = next.bankerIsMe;
  bankerRound = next.is_robot ? 0 : 1;
}

// Without a record there is no value, which lifts the banker's cap in BetLimit.
std::optional<std::int64_t> NiuNiuBankerQueue::bankerGold() const {
  return banker ? std::optional(banker->bet) : std::nullopt;
}

std::optional<std::string> NiuNiuBankerQueue::TakeEndOfBanking() {
  // Taking the count resets it, so a second call asks nothing. From 10 rounds the first text
  // applies, from 1 to 9 the second.
  const int rounds = std::exchange(bankerRound, 0);
  if (rounds >= MOST_ROUNDS) return "您已连续坐庄10次\r\n是否继续报名？";
  if (rounds > 0) return "您已下庄\r\n是否继续报名？";
  return std::nullopt;
}

void NiuNiuBankerQueue::LeaveBanking() {
  bankerIsMe = false;
  isInCandidateList = false;
  standingChanged.emit();
}

}  // namespace vorla::nn
