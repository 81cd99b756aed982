/*
 * A list cell that takes its title and highlight callback when constructed and keeps them as its
 * own until OnCreate and OnHighLight need them.
 */
#pragma once

#include <functional>
#include <string>

#include "app/lobby/common/view/VorlaMyListViewCell.h"

namespace vorla {

class VorlaChampionActivityCell : public VorlaMyListViewCell {
public:
  VorlaChampionActivityCell(std::string title, std::function<void()> onHighlight)
      : _title(std::move(title)), _onHighlight(std::move(onHighlight)) {}

protected:
  void OnCreate() override;
  void OnHighLight(bool on) override;

private:
  std::string _title;
  std::function<void()> _onHighlight;
};

}  // namespace vorla
