/*
 * Darkens the screen around a field while it is edited. `GuardEditing` opens the box when an edit
 * begins and passes it the field's area, which `Spare` frames with four dark layers in place of
 * the full mask.
 */
#include "app/lobby/mainmgr/dialogs/VorlaChampionMsgBoxBack.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/nodes/ColorLayer.h"

namespace vorla {
namespace {

/// Beyond the edge of any window.
constexpr float FAR = 10'000;

/// Room for the bright line of the field's focus ring, short of the controls around it.
constexpr float RING_REACH = 16;

}  // namespace

void VorlaChampionMsgBoxBack::Spare(const Rect& area) {
  const auto dim = [this](Vec2 corner, Size size) {
    // Takes the opacity that `Show` gave the mask, so `Spare` must come after it; before, this
    // would be 0.
    add<ColorLayer>(BLACK, _blackMask->opacity(), size)->setPosition(corner);
  };
  const auto [left, bottom] = toLocal(area.origin);
  const auto [width, height] = area.size;
  // Above, below, left and right, without overlap, which would look darker. For an area at (100,
  // 200) of 300 x 50, the upper layer starts at y 250, the lower ends at 200, and the side ones
  // end at x 100 and start at x 400.
  dim({left - FAR, bottom + height}, {2 * FAR, FAR});
  dim({left - FAR, bottom - FAR}, {2 * FAR, FAR});
  dim({left - FAR, bottom}, {FAR, height});
  dim({left + width, bottom}, {FAR, height});
  _blackMask->setVisible(false);
}

void GuardEditing(EditField& field, std::function<void()> onBegan, std::function<void()> onEnded) {
  field.onEdit([&field, onBegan, onEnded](EditEvent event) {
    if (event == EditEvent::Began) {
      if (onBegan) onBegan();
      const Rect box = field.worldBox();
      const float reach = field.isHighlighted() ? RING_REACH : 0;
      // The reach is added on both sides: with 16, a field of 300 x 50 spares 332 x 82.
      const Rect ringed{box.origin - Vec2{reach, reach},
                        {box.size.width + 2 * reach, box.size.height + 2 * reach}};
      OpenBox(BOX_TYPE::MB_MSGBOX_BACK).as<VorlaChampionMsgBoxBack>()->Spare(ringed);
    } else if (event == EditEvent::Ended) {
      CloseBoxOfType(BOX_TYPE::MB_MSGBOX_BACK);
      if (onEnded) onEnded();
    }
  });
}

}  // namespace vorla
