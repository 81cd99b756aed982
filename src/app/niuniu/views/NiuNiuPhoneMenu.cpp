/*
 * Folds and unfolds the corner menu by hiding its items and resizing their background, and
 * switches all sound on or off. The switch lives in two stored volumes: a click writes both, and
 * setMusic reads them back to set the audio and the button's picture. BindButtons must run before
 * the buttons respond.
 */
#include "app/niuniu/views/NiuNiuPhoneMenu.h"

#include "app/niuniu/configs/AudioHelper.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Widget.h"

namespace vorla::nn {
namespace {

constexpr float MENU_OPEN_HEIGHT = 520;

}  // namespace

NiuNiuPhoneMenu::NiuNiuPhoneMenu(Node& menu) : _menu(menu) {
  hideMenu();
}

void NiuNiuPhoneMenu::BindButtons(std::function<void()> help, std::function<void()> exit) {
  _menu.find<Widget>("btn_menu_base")->onClick([this] {
    AudioHelper::playEffect(AudioHelper::OK);
    Toggle();
  });
  _menu.find<Widget>("btn_menu_help")->onClick(std::move(help));
  _menu.find<Widget>("btn_menu_music")->onClick([this] { onBtnMenu_MusicClicked(); });
  _menu.find<Widget>("btn_menu_exit")->onClick([exit = std::move(exit)] {
    AudioHelper::playEffect(AudioHelper::OK);
    exit();
  });
}

void NiuNiuPhoneMenu::Toggle() {
  menuClosed ? openMenu() : hideMenu();
}

void NiuNiuPhoneMenu::setMusic() {
  // Either volume above zero counts as on, and a missing one reads as 100, so sound starts on.
  // Stored volumes of 0 and 40 play both music and effects at 1.
  const bool on = G_Storage->getInteger("bg_music_volume", 100) > 0 ||
                  G_Storage->getInteger("bg_effect_volume", 100) > 0;
  G_Audio->setMusicVolume(on ? 1 : 0);
  G_Audio->setEffectsVolume(on ? 1 : 0);
  _menu.find<Sprite>("btn_menu_music/sp_menu_music")
      ->setPicture(on ? "niuniu/images/sp_menu_music_on.png"
                      : "niuniu/images/sp_menu_music_off.png");
}

void NiuNiuPhoneMenu::hideMenu() {
  menuClosed = true;
  for (const char* item : {"btn_menu_help", "btn_menu_music", "btn_menu_exit"}) {
    _menu.find(item)->setVisible(false);
  }
  const auto background = _menu.find("sp9_menu_bg");
  // Folded, the background is just 6 taller than the base button.
  const float base = _menu.find("btn_menu_base")->size().height;
  background->setSize({background->size().width, base + 6});
}

void NiuNiuPhoneMenu::openMenu() {
  menuClosed = false;
  const auto background = _menu.find("sp9_menu_bg");
  background->setSize({background->size().width, MENU_OPEN_HEIGHT});
  for (const char* item : {"btn_menu_help", "btn_menu_music", "btn_menu_exit"}) {
    _menu.find(item)->setVisible(true);
  }
}

void NiuNiuPhoneMenu::onBtnMenu_MusicClicked() {
  // Played before the volumes change, so the click that turns sound off is still requested at the
  // old volume.
  AudioHelper::playEffect(AudioHelper::OK);
  const bool on = G_Storage->getInteger("bg_music_volume", 100) > 0 ||
                  G_Storage->getInteger("bg_effect_volume", 100) > 0;
  G_Storage->setInteger("bg_music_volume", on ? 0 : 100);
  G_Storage->setInteger("bg_effect_volume", on ? 0 : 100);
  G_Storage->flush();
  // setMusic reads storage, so both values must be written by now.
  setMusic();
}

}  // namespace vorla::nn
