/*
 * Builds a row from a background, a phrase label and a confirm button, each tagged so that later
 * calls can find it. init() has to come first, because the other methods look up the children it
 * adds. refreshUI() then reuses the row for another phrase and leaves its selection as it was.
 */
#include "app/doudizhu/standalone/views/TalkTableViewCell.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla::ddz {
namespace {

constexpr float PHRASE_SIZE = 36;
constexpr float PHRASE_LEFT = 24;

std::string_view phraseOf(int index) {
  // A negative index turns into a huge unsigned value, so the single comparison below rejects both
  // ends: -1 and an index past the last phrase each give an empty text.
  const auto at = static_cast<std::size_t>(index);
  return at < AppConfig::TableContent.size() ? AppConfig::TableContent.at(at) : "";
}

}  // namespace

void TalkTableViewCell::init(int index) {
  _index = index;
  auto background = create<Sprite>("p_talkselected.png");
  background->setAnchor({0, 0});
  // Read before the background is moved away; the row takes the picture's size, and the phrase and
  // button are centred on its height.
  const Size row = background->size();
  setSize(row);
  const auto selected = addChild(std::move(background));
  selected->setTag(SELECTED_BACKGROUND);

  auto phrase = create<Label>(phraseOf(index));
  phrase->setFontSize(PHRASE_SIZE);
  phrase->setAnchor({0, 0.5});
  phrase->setPosition({PHRASE_LEFT, row.height / 2});
  addChild(std::move(phrase))->setTag(PHRASE);

  auto confirm = create<Button>();
  confirm->setPictures("ok_small_0.png", "ok_small_1.png");
  confirm->setAnchor({1, 0.5});
  confirm->setPosition({row.width, row.height / 2});
  // The row may have been given another phrase since, so it names the one that it shows now.
  confirm->onClick([this] { G_RPCProxy->dispatchEvent(Events::Network::TalkContent, _index); });
  addChild(std::move(confirm))->setTag(CONFIRM);

  index == 0 ? select() : unselect();
}

void TalkTableViewCell::refreshUI(int index) {
  _index = index;
  childByTag(PHRASE).as<Label>()->setText(phraseOf(index));
}

void TalkTableViewCell::select() {
  childByTag(SELECTED_BACKGROUND)->setVisible(true);
  childByTag(CONFIRM)->setVisible(true);
}

void TalkTableViewCell::unselect() {
  childByTag(SELECTED_BACKGROUND)->setVisible(false);
  childByTag(CONFIRM)->setVisible(false);
}

}  // namespace vorla::ddz
