/*
 * Declares a row of the operations list, which keeps its own record so that later clicks and
 * withdrawal replies can be matched to it.
 */
#pragma once

#include "app/lobby/lobby/goldsquare/GoldSquareTab.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

namespace vorla {

class VorlaGoldSquareOperationCell : public GoldSquareCell {
public:
  explicit VorlaGoldSquareOperationCell(GoldSquareRecord record) : _record(std::move(record)) {}

  void OnCellClick() const override;

protected:
  void OnCreate() override;

private:
  void OnWithdrawn(const GoldSquareReply& reply) const;

  GoldSquareRecord _record;
};

}  // namespace vorla
