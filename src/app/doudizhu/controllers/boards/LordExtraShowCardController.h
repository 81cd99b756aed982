#pragma once

#include "app/doudizhu/controllers/boards/PlayBoard.h"

namespace vorla::ddz {

/// The landlord's first play of a hand.
class LordExtraShowCardController : public PlayBoard {
public:
  static constexpr std::string_view NAME = "lordextrashowcard";

  explicit LordExtraShowCardController(PlayBoardDelegate& delegate);

protected:
  void OnCreate() override;
  void onTimerExpire() override;
};

}  // namespace vorla::ddz
