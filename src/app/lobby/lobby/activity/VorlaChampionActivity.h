#pragma once

#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"

namespace vorla {

/// The running activities: a column of buttons, and the picture of the highlighted one.
class VorlaChampionActivity : public VorlaMsgBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_hall_fuzzy_bg.csb", "csb_vl_activity.csb",
                                                 "activity/picture", "activity/cell"};

  explicit VorlaChampionActivity(std::vector<ActivityEntry> activities)
      : _activities(std::move(activities)) {}

protected:
  void OnCreate() override;
  bool IsBackMask() const override { return false; }
  bool IsShowAnimation() const override { return false; }
  void OnKeypadBack() override { OnCloseClick(); }

private:
  void AddPicture(const ActivityEntry& activity);
  void ReloadActivityListView();
  void StartSparkles() const;
  void OnActivitCellHighlight(int index) const;
  void OnActivityCellClick(int index);
  void OnCloseClick();

  std::vector<ActivityEntry> _activities;
  std::vector<Handle<Node>> _pictures;
  Handle<Node> _background;
  Handle<Node> _panel;
  Handle<VorlaMyListView> _listView;
  bool _closing = false;
};

}  // namespace vorla
