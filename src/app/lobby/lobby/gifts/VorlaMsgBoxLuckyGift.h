/*
 * A paid offer that keeps its own gift record, from which OnCreate takes the goods id to sell.
 */
#pragma once

#include "app/lobby/lobby/gifts/OfferBox.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

class VorlaMsgBoxLuckyGift : public OfferBox {
public:
  explicit VorlaMsgBoxLuckyGift(LuckyGift gift) : _gift(std::move(gift)) {}

protected:
  void OnCreate() override;

private:
  LuckyGift _gift;
};

}  // namespace vorla
