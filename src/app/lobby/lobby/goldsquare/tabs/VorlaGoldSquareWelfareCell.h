/*
 * Declares the cell of one post on the board, which holds the post so that a click can hand it to
 * a box.
 */
#pragma once

#include "app/lobby/lobby/goldsquare/GoldSquareTab.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

namespace vorla {

class VorlaGoldSquareWelfareCell : public GoldSquareCell {
public:
  explicit VorlaGoldSquareWelfareCell(GoldSquarePost post) : _post(std::move(post)) {}

  void OnCellClick() const override;

protected:
  void OnCreate() override;

private:
  GoldSquarePost _post;
};

}  // namespace vorla
