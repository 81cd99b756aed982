#pragma once

#include <vector>

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

struct AwardRecord;

/// The prize centre's records tab.
class VorlaChampionRecord : public Node {
public:
  Handle<VorlaMyListView> getListView() const { return _list; }

protected:
  void OnCreate() override;
  virtual void ListenForRecords();

  template <class Cell>
  void ReloadRecordListView(const std::vector<AwardRecord>& records);

private:
  void OnRecordListClick(int index) const;

  Handle<VorlaMyListView> _list;
};

/// A records tab for red envelopes alone.
class VorlaChampionRedEnvelope : public VorlaChampionRecord {
protected:
  void ListenForRecords() override;
};

}  // namespace vorla
