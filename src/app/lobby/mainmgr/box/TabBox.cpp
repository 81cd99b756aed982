#include "app/lobby/mainmgr/box/TabBox.h"

#include <algorithm>

#include "app/lobby/common/Settings.h"

namespace vorla {
namespace {

/// Unlike `isShowing`, this also holds for a box that is not on the scene yet.
bool IsVisibleWithin(const Node& box, const Node& control) {
  for (const Node* node = &control; node && node != &box; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace

void TabBox::AddTabs(std::vector<Tab> tabs) {
  _tabs = std::move(tabs);
  for (std::size_t index = 0; index < _tabs.size(); ++index) {
    _tabs[index].selector->onClick([this, index] { OpenTab(index); });
    AddButton(_tabs[index].selector, ButtonType::Selected);
  }
  // Where the focus shows from the start, taking it has opened the first tab already.
  if (!_tabs.at(0).selector->isSelected()) OpenTab(0);
}

void TabBox::OpenTab(std::size_t index) {
  const Tab& chosen = _tabs.at(index);
  removeIfPresent(_passingPage);
  for (const Tab& tab : _tabs) {
    tab.selector->setSelected(&tab == &chosen);
    if (tab.page) tab.page->setVisible(&tab == &chosen);
  }
  KeepFocusInSight(chosen.selector);
  if (chosen.onOpen) chosen.onOpen();
}

void TabBox::KeepFocusInSight(const Handle<Widget>& selector) {
  const bool onATab = std::ranges::count(_tabs, _selectedButton, &Tab::selector) > 0;
  if (!onATab && _selectedButton && IsVisibleWithin(*this, *_selectedButton)) return;
  if (_selectedButton) _selectedButton->setHighlighted(false);
  _selectedButton = selector;
  selector->setHighlighted(G_Settings->IS_TVOS);
}

}  // namespace vorla
