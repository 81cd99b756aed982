/*
 * Reads a contest room from the server's JSON, turning its names and numbers into enums. Unknown
 * values get a default, so one odd field does not lose the room; whether the sign-up details were
 * really there is therefore noted separately, in hasSignUpDetails.
 */
#include "app/lobby/userdata/records/contest/ContestRoom.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {
namespace {

// Anything but "TIME", an absent name included, counts as People.
OpenType OpenTypeOf(const Json& name) {
  return name.text() == "TIME" ? OpenType::Time : OpenType::People;
}

// Only 1 and 2 are special; 0, which an absent number becomes, and all others mean a classic
// contest.
ContestKind KindOf(const Json& number) {
  switch (number.integerOr(0)) {
    case 1: return ContestKind::PromotionContest;
    case 2: return ContestKind::RedEnvelopeContest;
    default: return ContestKind::ClassicContest;
  }
}

// Stricter than the conversions: "open_type" must be one of the two known names, where OpenTypeOf
// would take any. An empty list of rewards passes, but a single tier without "request" makes the
// answer false. "request2" is optional.
bool HasSignUpDetails(const Json& room) {
  const auto isWhole = [](const Json& tier) {
    return tier.has("start_rank") && tier.has("end_rank") && tier.has("request");
  };
  const std::string openType = room["open_type"].textOr();
  return (openType == "TIME" || openType == "PEOPLE") && room.has("rewards") &&
         std::ranges::all_of(room["rewards"].items(), isWhole);
}

}  // namespace

// Names must match exactly, capitals included: "dali" gives Unknown.
FightType FightTypeOf(const Json& name) {
  if (name.text() == "DALI") return FightType::DALI;
  if (name.text() == "DINGJU") return FightType::DINGJU;
  if (name.text() == "JINJI") return FightType::JINJI;
  return name.text() == "BOTH" ? FightType::BOTH : FightType::Unknown;
}

ContestRewardTier ContestRewardTier::From(const Json& json) {
  return {.start_rank = json["start_rank"].smallIntegerOr(0),
          .end_rank = json["end_rank"].smallIntegerOr(0),
          .request = json["request"].textOr(),
          .request2 = json["request2"].textOr()};
}

// isWaiting is true for the state "WAITING" alone. hasSignUpDetails is worked out from the JSON
// itself, because the defaults filled in here, such as 0 for an absent start_rank, would hide what
// was left out.
ContestRoom ContestRoom::From(const Json& json) {
  return {.id = json["id"].integerOr(0),
          .name = json["name"].textOr(),
          .isWaiting = json["state"].text() == "WAITING",
          .is_visible = json["is_visible"].flag(),
          .show_time = TimeOf(json["show_time"]),
          .hide_time = TimeOf(json["hide_time"]),
          .front_only_tag = json["front_only_tag"].textOr(),
          .sort_weight = json["sort_weight"].integerOr(0),
          .open_type = OpenTypeOf(json["open_type"]),
          .start_time = TimeOf(json["start_time"]),
          .enroll_deadline_time = TimeOf(json["enroll_deadline_time"]),
          .open_min_number = json["open_min_number"].smallIntegerOr(0),
          .open_max_number = json["open_max_number"].smallIntegerOr(0),
          .tag = json["tag"].textOr(),
          .enroll_cost = json["enroll_cost"].textOr(),
          .enroll_cost_desc = json["enroll_cost_desc"].textOr(),
          .enroll_type = KindOf(json["enroll_type"]),
          .icon = json["icon"].textOr(),
          .activity_icon = json["activity_icon"].textOr(),
          .is_showdown = json["is_showdown"].flag(),
          .is_jinji = json["is_jinji"].flag(),
          .fight_type = FightTypeOf(json["fight_type"]),
          .round_number = json["round_number"].smallIntegerOr(0),
          .elimination_remain_number = json["elimination_remain_number"].smallIntegerOr(0),
          .curr_round_number = json["curr_round_number"].smallIntegerOr(0),
          .rewards = json["rewards"].list(ContestRewardTier::From),
          .hasSignUpDetails = HasSignUpDetails(json)};
}

}  // namespace vorla
