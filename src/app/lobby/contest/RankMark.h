#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace vorla {

/// Nothing for a rank that has no medal.
std::optional<std::string_view> MedalPicture(int rank);

/// Each fills the `<rank-mark>` of a row's layout.
void ShowRankMark(const Node& row, int rank);
void ShowRankRange(const Node& row, int first, int last);
void ShowRankPicture(const Node& row, std::string_view picture);

}  // namespace vorla
