#pragma once

#include <cstdint>
#include <string>

namespace vorla::ddz {

enum class Gender { Male, Female };

constexpr Gender genderOf(std::int64_t sex) {
  constexpr int WOMAN = 2;
  return sex == WOMAN ? Gender::Female : Gender::Male;
}

/// Who a player is, and what the player has.
struct PlayerProfile {
  std::int64_t uid = 0;
  std::string nickname;
  Gender gender = Gender::Male;
  std::string signature;
  std::int64_t coin = 0;
  std::int64_t gold = 0;

  /// In the contest.
  std::int64_t score = 0;

  /// The number of a built-in portrait, or a web address.
  std::string picture = "1";

  /// A masked player shows under the second name and the second portrait, which is a built-in one
  /// and also stands in for a picture that cannot be shown.
  bool masking = false;
  std::string nickname2;
  std::string picture2 = "1";

  const std::string& shownName() const { return masking ? nickname2 : nickname; }
};

}  // namespace vorla::ddz
