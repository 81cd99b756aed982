#pragma once

#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla::test {

/// The members of every JSON file in a folder of `tests/peers/fixtures`, in the order of the
/// files' names.
std::vector<Json::Member> loadFixtures(const std::string& folder);

}  // namespace vorla::test
