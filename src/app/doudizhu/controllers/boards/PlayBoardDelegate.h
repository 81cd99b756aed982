#pragma once

#include <optional>
#include <vector>

#include "app/doudizhu/utils/CardCode.h"

namespace vorla::ddz {

/// The table, as a play board sees it. It dismisses its boards before it goes.
class PlayBoardDelegate {
public:
  virtual ~PlayBoardDelegate() = default;

  virtual bool haveCardsAlreadyTopSelected() const = 0;
  virtual std::vector<Cards> getHintableCards() const = 0;

  virtual void onPlayerWantSendCard() = 0;
  virtual void onPlayerGiveupSendCard() = 0;

  /// `automatic`: the player had nothing to beat the rival play with, and so passes.
  virtual void onTurnSendCardTimedout(bool automatic) = 0;

  /// Nothing when there is no play to suggest.
  virtual void onPlayerNeedCardHint(const std::optional<Cards>& hintCards) = 0;

  virtual void onPlayerWantLiftUpCard() = 0;
  virtual void onPlayerWantPutDownCard() = 0;
  virtual void onPlayerWantSelectLeftCard() = 0;
  virtual void onPlayerWantSelectRightCard() = 0;
};

}  // namespace vorla::ddz
