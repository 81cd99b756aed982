#pragma once

#include <vector>

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

struct TicketAward;

/// The prize centre's exchange tab.
class VorlaChampionAward : public Node {
public:
  Handle<VorlaMyListView> getListView() const { return _list; }

protected:
  void OnCreate() override;

private:
  void ReloadAwardListView(const std::vector<TicketAward>& awards);
  void OnAwardListClick(int index) const;
  void OnAwardCellHighlight() const;

  Handle<VorlaMyListView> _list;

  /// Tells a television's player, once, how to reach the prizes.
  Handle<Node> _hint;
};

}  // namespace vorla
