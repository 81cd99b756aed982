/*
 * Holds the player's identity and gold; the entry fills both without a signal, while setMyBet also
 * tells the listeners.
 */
#include "app/niuniu/models/NiuNiuMe.h"

namespace vorla::nn {

void NiuNiuMe::enter(const NiuNiuEnterInfo& info) {
  if (info.bet) myCoin = *info.bet;
  nickName = info.nickname.value_or("");
  if (info.player_id) myId = *info.player_id;
  if (info.picture) myHeadPicture = *info.picture;
  if (info.picture2) myHeadPicture2 = *info.picture2;
}

void NiuNiuMe::setMyBet(std::int64_t gold) {
  myCoin = gold;
  goldChanged.emit(gold);
}

bool NiuNiuMe::IsMe(const WireId& id) const {
  const auto mine = myId.ToJson().integer();
  const auto theirs = id.ToJson().integer();
  // An id that is still empty matches nobody, so two empty texts are not taken for the player.
  return mine && theirs ? *mine == *theirs : !myId.Text().empty() && myId == id;
}

}  // namespace vorla::nn
