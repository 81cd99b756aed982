#pragma once

#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The sign-up box's tab that says how the contest is played.
class VorlaChampionRule : public Node {
public:
  explicit VorlaChampionRule(ContestRoom room) : _room(std::move(room)) {}

protected:
  void OnCreate() override;

private:
  ContestRoom _room;
};

}  // namespace vorla
