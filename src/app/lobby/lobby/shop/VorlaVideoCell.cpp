/*
 * Shows one video entry in a list cell: the two texts go in unchanged, and the preview picture is
 * loaded from its web address.
 */
#include "app/lobby/lobby/shop/VorlaVideoCell.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaVideoCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_video_cell.csb"));
  find<Label>("Text_detail")->setText(_entry.detail);
  find<Label>("Text_count")->setText(_entry.pv);
  find<Sprite>("Sprite_preview")->setWebPicture(_entry.image);
}

}  // namespace vorla
