#pragma once

#include "app/lobby/lobby/gifts/OfferBox.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

/// The offer for a player's first purchase.
class VorlaMsgBoxFirstGiftBuy : public OfferBox {
public:
  explicit VorlaMsgBoxFirstGiftBuy(FirstGiftOffer offer) : _offer(std::move(offer)) {}

protected:
  void OnCreate() override;

private:
  FirstGiftOffer _offer;
};

}  // namespace vorla
