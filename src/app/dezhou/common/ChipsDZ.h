#pragma once

#include <string>
#include <vector>

#include "app/dezhou/common/records/FieldsDZ.h"

namespace vorla::dz {

/// The picture of a chip, by its value; empty for a value that has no chip.
std::string ChipsMapping(Chips value);

/// The chips of a pile for `amount`, largest first and at most six: as many of each value as fit,
/// and one of the smallest for what is left below 1000. Nothing for 0 or less.
std::vector<std::string> GetChipsMappingImgPath(Chips amount);

}  // namespace vorla::dz
