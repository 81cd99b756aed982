#include "app/lobby/lobby/home/lists/MirroredCardCell.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr float LIFT = 20;
constexpr Seconds LIFT_TIME = 0.2;
constexpr int LIFT_TAG = 1;
constexpr int REFLECTION_OPACITY = 72;
constexpr Seconds RELOAD_DELAY = 0.1;

void Glide(Node& copy, Vec2 position) {
  copy.stopAction(LIFT_TAG);
  if (copy.position() == position) return;
  copy.runAction(act::moveTo(LIFT_TIME, position, Ease::out()), LIFT_TAG);
}

}  // namespace

MirroredCardCell::MirroredCardCell(int index, const Form& form) : VorlaMyListViewCell(index) {
  const Vec2 center = form.size.center();
  setSize(form.size);
  _reflectionRest = {center.x, form.mirrorRaise - center.y};
  _cardRest = {center.x, center.y + form.cardRaise};

  _reflection = addChild(CreateCSBNodeWithAnimation(form.layout));
  _reflection->setPosition(_reflectionRest);
  _reflection->setScale({1, -1});
  _reflection->setOpacity(REFLECTION_OPACITY);
  _card = addChild(CreateCSBNodeWithAnimation(form.layout));
  _card->setName("card");
  _card->setPosition(_cardRest);

  AddCustomEvent(*this, APP_ENTER_FOREGROUND_EVENT,
                 [this] { after(RELOAD_DELAY, [this] { LoadWebPictures(); }); });
}

void MirroredCardCell::Show(std::string_view name, bool shown) const {
  for (const auto& copy : Copies()) {
    copy->find(name)->setVisible(shown);
  }
}

void MirroredCardCell::SetText(std::string_view name, std::string_view text) const {
  for (const auto& copy : Copies()) {
    copy->find<Label>(name)->setText(text);
  }
}

void MirroredCardCell::SetPicture(std::string_view name, std::string_view picture) const {
  for (const auto& copy : Copies()) {
    copy->find<Sprite>(name)->setPicture(picture);
  }
}

void MirroredCardCell::OnHighLight(bool on) {
  const Vec2 lift{0, on ? LIFT : 0};
  Glide(*_card, _cardRest + lift);
  Glide(*_reflection, _reflectionRest - lift);
}

}  // namespace vorla
