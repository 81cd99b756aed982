#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"

namespace vorla {

/// The standings of a running contest, as they were when asked for.
class VorlaMsgBoxRankInGame : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxRankInGame(ContestStandings standings) : _standings(std::move(standings)) {}

protected:
  void OnCreate() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  void ShowRules();
  void ShowOwnRank();
  void ReloadRankListView();

  ContestStandings _standings;
};

}  // namespace vorla
