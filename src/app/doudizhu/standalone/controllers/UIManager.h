#pragma once

#include <memory>
#include <string_view>

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace vorla::ddz::UIManager {

/// Loads the layout and makes its controller from the layout's root, which then keeps it and
/// tells it when it enters and leaves the scene.
template <class Controller>
Owned<Node> openUI(std::string_view layout) {
  Owned<Node> root = loadLayout(layout);
  auto controller = std::make_shared<Controller>(*root);
  root->onLifecycle([raw = controller.get()](NodeEvent event) {
    if (event == NodeEvent::Enter) raw->onEnter();
    if (event == NodeEvent::Exit) raw->onExit();
  });
  root->own(controller);
  return root;
}

}  // namespace vorla::ddz::UIManager
