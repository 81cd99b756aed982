/*
 * Asks HoldemUserDZ for the user's id anew on each call.
 */
#include "app/dezhou/lobby/table/core/TableStageDZ.h"

#include "app/dezhou/lobby/table/core/HoldemUserDZ.h"

namespace vorla::dz {

IdDZ TableStageDZ::MyId() const {
  return HoldemUserDZ().id;
}

}  // namespace vorla::dz
