#include "app/dezhou/lobby/table/core/HoldemUserDZ.h"

#include "app/dezhou/userdata/DZData.h"

namespace vorla::dz {

const LoginInfoDZ& HoldemUserDZ() {
  return G_DZData->GetUserInfo();
}

}  // namespace vorla::dz
