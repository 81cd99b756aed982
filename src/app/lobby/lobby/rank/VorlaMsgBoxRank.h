#pragma once

#include <string_view>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

class VorlaRankRichMan;

/// The frame around the leaderboard, to which it hands the keys.
class VorlaMsgBoxRank : public VorlaMsgBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_rank.csb", "csb_vl_rank_node.csb",
                                                 "csb_vl_rank_tavlo_sign.csb"};

  void OnKeyClick(KeyName key) override;

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  Handle<VorlaRankRichMan> _board;
};

}  // namespace vorla
