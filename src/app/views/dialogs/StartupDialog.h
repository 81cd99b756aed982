#pragma once

#include "app/lobby/common/KeyName.h"
#include "engine/scene/Node.h"

namespace vorla {

/// A layout over the whole design surface. These dialogs are plain nodes, because they are needed
/// before the hall and its message boxes exist.
class StartupDialog : public Node {
protected:
  explicit StartupDialog(std::string layoutFile);

  void OnCreate() override;

  /// The handler says whether it took the key.
  void ListenForKeys(std::function<bool(KeyName)> handler);

  /// A tap on the button gives the click sound and does `action`.
  void SetAction(std::string_view button, std::function<void()> action) const;

private:
  std::string _layoutFile;
};

}  // namespace vorla
