#pragma once

#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The sign-up box's tab of facts, with the live count of entrants.
class VorlaChampionInfo : public Node {
public:
  explicit VorlaChampionInfo(ContestRoom room) : _room(std::move(room)) {}

protected:
  void OnCreate() override;

private:
  void ShowFacts();
  void ShowEntrants(int count);

  ContestRoom _room;
};

}  // namespace vorla
