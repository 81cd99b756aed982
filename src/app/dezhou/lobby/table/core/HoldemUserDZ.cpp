/*
 * Reads the user's record through the shared data on each call.
 */
#include "app/dezhou/lobby/table/core/HoldemUserDZ.h"

#include "app/dezhou/userdata/DZData.h"

namespace vorla::dz {

const LoginInfoDZ& HoldemUserDZ() {
  return GetDZData().GetUserInfo();
}

}  // namespace vorla::dz
