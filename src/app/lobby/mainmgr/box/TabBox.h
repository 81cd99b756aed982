#pragma once

#include <functional>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// A box with tabs. A tab opens when its selector is tapped or takes the focus, and the open tab's
/// selector is `selected`. How the selectors are linked is up to the box.
class TabBox : public VorlaMsgBox {
protected:
  struct Tab {
    Handle<Widget> selector;
    Handle<Node> page;  ///< is visible only while the tab is open; may be empty

    /// Runs each time the tab is chosen, even if it was open. A page that is built anew each time
    /// is built here and given to `SetPassingPage`.
    std::function<void()> onOpen;
  };

  /// Adds the selectors as controls, and opens the first tab.
  void AddTabs(std::vector<Tab> tabs);

  /// If the focused control goes away with the last page, the tab's selector takes the focus.
  void OpenTab(std::size_t index);

  /// The page is removed, and its controls leave the focus ring, when a tab is next chosen.
  void SetPassingPage(const Handle<Node>& page) { _passingPage = page; }

private:
  void KeepFocusInSight(const Handle<Widget>& selector);

  std::vector<Tab> _tabs;
  Handle<Node> _passingPage;
};

}  // namespace vorla
