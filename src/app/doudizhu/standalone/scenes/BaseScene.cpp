/*
 * Gives the shell's scenes their common parts: the popup manager, a node that holds subscriptions,
 * a keypad that can be switched on and off, and voice. A spoken word is offered to the keypad's
 * last receiver before the scene, while a voice query merges the answers of both. OnCreate makes
 * the nodes behind popups() and nodeEventLayer(), so a derived scene calls it before using either.
 */
#include "app/doudizhu/standalone/scenes/BaseScene.h"

#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "engine/core/encoding/Json.h"
#include "engine/input/Input.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla::ddz {
namespace {

constexpr Seconds FOCUS_CLICK_DELAY = 0.1;
constexpr Vec2 OUTSIDE_THE_SCREEN{2080, 2080};

// Looks at direct children only and returns the first of the type, or an empty handle.
template <class T>
Handle<T> childOf(const Handle<Node>& scene) {
  if (!scene) return {};
  for (const auto& child : scene->children()) {
    if (T* found = dynamic_cast<T*>(child.get())) return *found;
  }
  return {};
}

// A key on both sides takes the phrases of the second list whole; they are not joined. With "a" as
// ["x"] and then ["y"], the result is ["y"].
void merge(VoiceQuery::Keys& into, const VoiceQuery::Keys& from) {
  for (const auto& [key, phrases] : from) {
    const auto same = std::ranges::find(into, key, &VoiceQuery::Keys::value_type::first);
    if (same == into.end()) {
      into.emplace_back(key, phrases);
    } else {
      same->second = phrases;
    }
  }
}

}  // namespace

void VoiceOperator::onVoiceInput(std::string_view word) {
  const auto scene = G_ShellApp->currentRunningScene();
  const auto dispatcher = childOf<KeypadDispatcher>(scene);
  // Without a keypad dispatcher in the running scene the word is dropped, and the scene is not
  // asked either.
  if (!dispatcher) return;
  KeypadReceiver* receiver = dispatcher->getLastReceiver();
  // The scene can itself be the last receiver. It is passed over here so that it is not asked
  // twice for one word.
  const bool handled = receiver && receiver != &_scene && receiver->onVoiceInput(word);
  if (!handled) _scene.onVoiceInput(word);
}

std::string VoiceOperator::onVoiceQuery() {
  VoiceQuery query = _scene.onVoiceQuery();
  const auto dispatcher = childOf<KeypadDispatcher>(G_ShellApp->currentRunningScene());
  KeypadReceiver* receiver = dispatcher ? dispatcher->getLastReceiver() : nullptr;
  if (receiver && receiver != &_scene) {
    const VoiceQuery extra = receiver->onVoiceQuery();
    // Merged second, so the receiver's phrases win over the scene's for the same key.
    merge(query.keys, extra.keys);
    merge(query.fuzzykeys, extra.fuzzykeys);
  }
  Json commands = Json::object();
  for (const auto& [key, phrases] : query.keys) {
    Json list = Json::array();
    for (const std::string& phrase : phrases) {
      list.push(phrase);
    }
    if (phrases.empty()) list.push("");
    commands.set(key, list);
  }
  return Json::object({{"_scene", G_ShellSettings->voiceScene},
                       {"_commands", commands},
                       {"_fuzzy_words", Json::object()}})
      .dump();
}

void BaseScene::OnCreate() {
  setName("BaseScene");
  _popups = add<PopupManager>();
  _nodeEventLayer = add<Node>();
  _nodeEventLayer->setName("__nodeEventLayer");
}

void BaseScene::addSpriteFrames(std::initializer_list<std::string_view> sheets) {
  for (const std::string_view sheet : sheets) {
    if (!G_Pictures->hasSheet(sheet)) G_Pictures->addSheet(sheet);
  }
}

void BaseScene::enableKeypad() {
  // A second call changes nothing, so a scene has one dispatcher at a time.
  if (_keypad) return;
  _keypad = add<KeypadDispatcher>();
  _keypad->setSceneReceiver(this);
}

void BaseScene::disableKeypad() {
  removeIfPresent(_keypad);
  // The handle is emptied so that enableKeypad can add a new dispatcher later.
  _keypad = {};
}

Handle<BaseScene> runningShellScene() {
  if (!G_ShellApp) return {};
  return G_ShellApp->currentRunningScene().as<BaseScene>();
}

void clickForFocus() {
  G_Input->tapAfter(FOCUS_CLICK_DELAY, OUTSIDE_THE_SCREEN);
}

}  // namespace vorla::ddz
