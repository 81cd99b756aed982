#pragma once

#include <optional>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// A cover over the whole screen with a running figure and a loading text, at most one at a time.
/// It keeps every touch from what lies below, and every key unless asked to leave them.
class LoadingRun : public Node, public KeypadReceiver {
public:
  /// Nothing without a scene, on a scene without a keypad dispatcher, or while one shows.
  static void show(Node* scene, std::optional<Vec2> position = std::nullopt,
                   bool withoutText = false, bool leavesKeys = false);
  static void hide();
  static Handle<LoadingRun> shown();

  LoadingRun(std::optional<Vec2> position, bool withoutText)
      : _position(position), _withoutText(withoutText) {}

protected:
  void onEnter() override;

private:
  std::optional<Vec2> _position;
  bool _withoutText;
  Subscription _keypad;
};

}  // namespace vorla::ddz
