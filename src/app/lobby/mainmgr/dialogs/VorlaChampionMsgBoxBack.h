#pragma once

#include <functional>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "engine/widget/EditField.h"

namespace vorla {

/// The empty, dark box that lies over a form while one of its fields is edited.
class VorlaChampionMsgBoxBack : public VorlaMsgBox {
public:
  /// Leaves this part of the screen undimmed, so that what is typed can be read.
  void Spare(const Rect& area);

  /// The field that is typed in keeps its ring.
  bool KeepsFocusBeneath() const override { return true; }

protected:
  bool IsShowAnimation() const override { return false; }
};

/// Takes over the field's edit events, and shows that box for as long as each edit lasts.
/// `onEnded` runs after the box has closed, so it may open another.
void GuardEditing(EditField& field, std::function<void()> onBegan = {},
                  std::function<void()> onEnded = {});

}  // namespace vorla
