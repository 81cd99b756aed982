/*
 * Declares a box that lists the ranks handed to it at construction, and lets the confirm key do
 * just what the back key does.
 */
#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"

namespace vorla {

/// The final standings of a contest.
class VorlaMsgBoxRankInEnd : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxRankInEnd(std::vector<ContestRankRow> ranks) : _ranks(std::move(ranks)) {}

protected:
  void OnCreate() override;
  void OnKeypadConfirm() override { OnKeypadBack(); }

private:
  std::vector<ContestRankRow> _ranks;
};

}  // namespace vorla
