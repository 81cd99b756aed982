#pragma once

#include <optional>
#include <vector>

#include "app/lobby/contest/signup/promotion/StepScroller.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"

namespace vorla {

/// The base of the two boxes in which an entrant of a promotion contest waits. It lists the stages,
/// and closes only when the server has let the player go.
class VorlaMsgBoxStages : public VorlaMsgBox {
protected:
  void AddStagesLayout(std::string_view file);

  /// A missing list is a fault.
  void ReloadRecordListView(const std::optional<std::vector<PromotionStage>>& stages);

  void OnKeypadBack() override;
  void OnKeypadLeft() override { _scroller.GoBack(); }
  void OnKeypadRight() override { _scroller.GoForward(); }

  StepScroller _scroller;

private:
  Handle<VorlaMyListView> _list;
};

}  // namespace vorla
