#pragma once

#include <functional>
#include <optional>

#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"

namespace vorla {

/// Fills the lobby's list of contest rooms, and leads from it through the sign-up to the table.
class ContestEntrance : public Node {
public:
  /// `openMail` is offered when an entry fee comes back by mail.
  ContestEntrance(Handle<VorlaMyListView> list, std::function<void()> openMail)
      : _landlordListView(std::move(list)), _openMail(std::move(openMail)) {}

  void ReloadLandlordRoomListView();

  /// Asks whether a contest is still running; the answer opens the room's sign-up box.
  void Choose(int index);

protected:
  void OnCreate() override;

private:
  void OnContestChecked(const RunningContest& contest) const;
  void ShowGameOpenFailed(const CancelledContest& contest) const;
  void ShowGameCancel(const CancelledContest& contest) const;

  Handle<VorlaMyListView> _landlordListView;
  std::function<void()> _openMail;
  std::optional<ContestRoom> _ddzRoomDetail;  ///< the room that was chosen last
};

}  // namespace vorla
