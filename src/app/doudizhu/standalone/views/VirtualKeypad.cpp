/*
 * Builds the buttons from one table of captions, keys and offsets, and turns each click into a
 * keyboard event on the running shell scene's keypad.
 */
#include "app/doudizhu/standalone/views/VirtualKeypad.h"

#include <array>

#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace vorla::ddz {
namespace {

constexpr float LABEL_SIZE = 38;
constexpr Size BUTTON_SIZE{90, 70};

struct Key {
  std::string_view text;
  KeyName key;
  Vec2 offset;
};

// Offsets run from the bottom centre of the design area to a button's centre. Columns 100 apart
// leave a gap of 10 between buttons 90 wide.
constexpr std::array KEYS{
    Key{"左", KeyName::Left, {-100, 120}}, Key{"确定", KeyName::Ok, {0, 120}},
    Key{"右", KeyName::Right, {100, 120}}, Key{"上", KeyName::Up, {200, 120}},
    Key{"返", KeyName::Back, {-100, 20}},  Key{"下", KeyName::Down, {0, 20}},
    Key{"菜", KeyName::Menu, {100, 20}},
};

}  // namespace

void VirtualKeypad::OnCreate() {
  const Vec2 bottomCentre{DESIGN_RESOLUTION.width / 2, 0};
  for (const Key& key : KEYS) {
    auto button = create<Button>();
    button->setSize(BUTTON_SIZE);
    button->setAnchor(ANCHOR_CENTER);
    button->setPosition(bottomCentre + key.offset);
    button->setCaption(key.text);
    button->caption()->setFontSize(LABEL_SIZE);
    button->onClick([name = key.key] {
      // The scene is looked up at the click, so the buttons serve whichever scene runs by then.
      // Without a scene or a keypad the click is dropped.
      const auto scene = runningShellScene();
      if (scene && scene->keypad()) scene->keypad()->dispatchKeyboardEvent(name);
    });
    const auto placed = addChild(std::move(button));
    if (key.key == KeyName::Back) placed->setName("back");
  }
}

}  // namespace vorla::ddz
