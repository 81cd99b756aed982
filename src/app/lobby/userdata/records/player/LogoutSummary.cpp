/*
 * Reads the exit box's figures. The free draws come as a finished sentence, so they are read as
 * text and not as a number.
 */
#include "app/lobby/userdata/records/player/LogoutSummary.h"

namespace vorla {

GameStatistics GameStatistics::From(const Json& json) {
  return {.game = json["game"].textOr(),
          .rounds = json["rounds"].integerOr(0),
          .champions = json["champions"].integerOr(0)};
}

LogoutSummary LogoutSummary::From(const Json& json) {
  return {.statistics = json["statistics"].list(GameStatistics::From),
          .free_lottery_count = json["free_lottery_count"].textOr()};
}

}  // namespace vorla
