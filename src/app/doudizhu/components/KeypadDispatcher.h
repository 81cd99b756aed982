#pragma once

#include <memory>
#include <vector>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "app/lobby/common/KeyName.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// Hands each key to one receiver: the last that took the keypad, topmost ones before all others.
/// It starts to listen a moment after it is added, so that the key which opened the table is over.
class KeypadDispatcher : public Node {
public:
  /// Ending the subscription gives the keypad back.
  [[nodiscard]] Subscription acquireKeypad(KeypadReceiver& receiver, bool topmost = false);

  /// Gives the key to the last receiver, and to the scene when there is none or the receiver
  /// leaves the key and lets it go on.
  void dispatchKeyboardEvent(KeyName key);

  KeypadReceiver* getLastReceiver();

  /// The scene's own handlers, which hear below every receiver.
  void setSceneReceiver(KeypadReceiver* scene) { _scene = scene; }

protected:
  void OnCreate() override;

private:
  struct Hold : Link {
    KeypadReceiver& receiver;
    bool topmost;
  };

  /// The topmost receiver that does not let Menu pass on.
  KeypadReceiver* menuReceiver() const;

  std::vector<std::shared_ptr<Hold>> _keypadReceivers;
  KeypadReceiver* _scene = nullptr;
};

}  // namespace vorla::ddz
