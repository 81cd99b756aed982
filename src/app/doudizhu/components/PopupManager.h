#pragma once

#include <string_view>
#include <vector>

#include "app/doudizhu/components/Popup.h"
#include "app/doudizhu/components/PopupOptions.h"

namespace vorla::ddz {

class PopupOverlay;

/// Puts the table's popups on the stage, or on the scene without one, each on an overlay, with
/// topmost ones above all others.
class PopupManager : public Node {
public:
  explicit PopupManager(Handle<Node> stage = {}) : _stage(std::move(stage)) {}

  template <std::derived_from<Popup> T>
  Handle<T> createPopup(Owned<T> popup, const PopupOptions& options) {
    const Handle<T> handle(*popup);
    open(std::move(popup), options);
    return handle;
  }

  void dismissPopupByName(std::string_view name);
  void dismissAllPopup();

private:
  void open(Owned<Node> popup, const PopupOptions& options);

  Handle<Node> _stage;
  std::vector<Handle<PopupOverlay>> _popups;  ///< from the bottom up
};

}  // namespace vorla::ddz
