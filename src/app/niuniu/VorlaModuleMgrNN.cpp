/*
 * Puts up the table layer once loading ends, unless one is already in place.
 */
#include "app/niuniu/VorlaModuleMgrNN.h"

#include "app/niuniu/controllers/table/NiuNiuController.h"

namespace vorla::nn {

void VorlaModuleMgrNN::OnLoadingOver() {
  if (GetModuleLayer().as<NiuNiuController>()) return;
  ShowModuleLayer(create<NiuNiuController>(*this));
}

}  // namespace vorla::nn
