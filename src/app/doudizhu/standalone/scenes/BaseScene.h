#pragma once

#include <string>
#include <string_view>

#include "app/doudizhu/components/KeypadDispatcher.h"
#include "app/doudizhu/components/PopupManager.h"
#include "app/doudizhu/components/VoiceQuery.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

class BaseScene;

/// Hands a recognised word to the keypad's holder, else to the scene, and tells the host's voice
/// service which words the screen understands.
class VoiceOperator {
public:
  explicit VoiceOperator(BaseScene& scene) : _scene(scene) {}

  void onVoiceInput(std::string_view word);

  /// One line of JSON: the app's name, the commands and their phrases, and no fuzzy words.
  std::string onVoiceQuery();

private:
  BaseScene& _scene;
};

/// The base of every scene of the stand-alone shell: popups, the keypad once it is enabled, voice,
/// and a layer that the scene's subscriptions are bound to.
class BaseScene : public Node, public KeypadReceiver {
public:
  PopupManager& popups() const { return *_popups; }
  VoiceOperator& voiceOperator() { return _voice; }

  /// Subscriptions held here end when the scene leaves.
  Node& nodeEventLayer() const { return *_nodeEventLayer; }

  void enableKeypad();
  void disableKeypad();

  /// The shell keeps them for its whole run, as later scenes share them.
  static void addSpriteFrames(std::initializer_list<std::string_view> sheets);

  /// The host draws no keypad of its own.
  void showVirtualKeypad() {}

  /// None until the keypad is enabled.
  Handle<KeypadDispatcher> keypad() const { return _keypad; }

  /// The scene's own answers, which the voice operator turns to when no receiver takes a word.
  bool onVoiceInput(std::string_view /*word*/) override { return false; }
  VoiceQuery onVoiceQuery() override { return {}; }

protected:
  void OnCreate() override;

private:
  Handle<PopupManager> _popups;
  Handle<KeypadDispatcher> _keypad;
  Handle<Node> _nodeEventLayer;
  VoiceOperator _voice{*this};
};

/// The shell scene that shows now, if there is one.
Handle<BaseScene> runningShellScene();

/// A simulated touch outside the screen, so that the host wakes from its voice mode.
void clickForFocus();

}  // namespace vorla::ddz
