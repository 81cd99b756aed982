#pragma once

#include "app/share/cards/CardFace.h"

namespace vorla::ddz {

/// A card that only shows: played, shown openly, or one of the landlord's three.
class SmallCardView : public CardFace {
public:
  explicit SmallCardView(CardCode card, bool landlordMark = false, float scale = 1)
      : CardFace(card, scale), _landlordMark(landlordMark) {}

protected:
  void OnCreate() override {
    CardFace::OnCreate();
    if (_landlordMark) addCornerMark();
  }

private:
  bool _landlordMark;
};

}  // namespace vorla::ddz
