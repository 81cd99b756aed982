#include "app/lobby/contest/standings/VorlaMsgBoxRankInEnd.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/contest/standings/StandingsCells.h"

namespace vorla {

void VorlaMsgBoxRankInEnd::OnCreate() {
  AddLayout("csb_vl_rank_in_end.csb");
  BindCloseButton(*this, "Button_back");
  const auto confirm = find<Widget>("Button_reward");
  confirm->onClick([this] { Close(); });
  // The list has the arrows, but it is this button that OK stands for.
  confirm->setHighlighted(G_Settings->IsTv());

  const auto list = VorlaMyListView::Replace(find<ListView>("List_ranks"));
  for (const ContestRankRow& row : _ranks) {
    list->addItem(create<VorlaMsgBoxRankInEndCell>(list->itemCount(), row));
  }
  AddButton(list);
}

}  // namespace vorla
