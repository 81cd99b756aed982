#pragma once

#include "app/dezhou/common/records/HallRecordsDZ.h"

namespace vorla::dz {

/// The user's Hold'em record, as the data router keeps it from the last login.
const LoginInfoDZ& HoldemUserDZ();

}  // namespace vorla::dz
