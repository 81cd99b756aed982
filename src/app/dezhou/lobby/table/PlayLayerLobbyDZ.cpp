#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"

namespace vorla::dz {

void PlayLayerLobbyDZ::OnCreate() {
  AddLayout("dezhou/csb_dz_table_felt.csb");
}

}  // namespace vorla::dz
