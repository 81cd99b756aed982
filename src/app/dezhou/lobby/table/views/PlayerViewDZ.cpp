/*
 * Shows an occupied seat and animates its two hole cards. OnCreate must run first: it finds the
 * parts in the layout and records each card's home, to which folding and jittering return. A
 * card's opacity doubles as its dealt state: SendCard and ShowSendCard raise it, HideCards and the
 * end of another player's fold clear it, and IsSendCardEnd reads it. Seat events reach the view
 * through handlers that check both table and player.
 */
#include "app/dezhou/lobby/table/views/PlayerViewDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

constexpr int DIMMED = 128;
constexpr Seconds CARD_FLIGHT = 0.15;
constexpr Seconds HALF_FLIP = 0.2;

void SetOpacityBelow(Node& node, int opacity) {
  for (const auto& child : node.children()) {
    child->setOpacity(opacity);
    SetOpacityBelow(*child, opacity);
  }
}

}  // namespace

// The record is moved into _userData first, so masking has to be read from the member, and
// _userData must stay declared before _masking. The user's own seat is not masked.
PlayerViewDZ::PlayerViewDZ(ClientSeat seat, SeatRecordDZ record, bool isMine, TableTag table)
    : _seatId(seat),
      _userData(std::move(record)),
      _isMy(isMine),
      _masking(_userData.masking && !isMine),
      _table(table) {}

void PlayerViewDZ::OnCreate() {
  setAnchor(ANCHOR_CENTER);
  Handle<Node> layout = addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_play_view.csb"));
  _cardSprite1 = layout->find<Sprite>("Sprite_card_1");
  _cardSprite2 = layout->find<Sprite>("Sprite_card_2");
  _coverSprite1 = _cardSprite1->find("Sprite_cover");
  _coverSprite2 = _cardSprite2->find("Sprite_cover");
  _nickNameText = layout->find<Label>("Text_nickname");
  _chipText = layout->find<Label>("Text_chip");

  // Seats on the left hold their cards the other way; the user's own are larger, beside the head.
  const float scale = _isMy ? 0.6F : 0.4F;
  if (_seatId.Number() == 2 || _seatId.Number() == 3) {
    _cardSprite1->setX(layout->size().width / 2 - 129);
    _cardSprite2->setX(layout->size().width / 2 - 102);
  }
  if (_isMy) {
    _cardSprite1->setX(layout->size().width / 2 + 170);
    _cardSprite2->setX(layout->size().width / 2 + 211);
  }
  _cardSprite1->setScale(scale);
  _cardSprite2->setScale(scale);
  // Homes are taken after the shifts above, in the space of the cards' parent; taken earlier, they
  // would send the cards to the layout's own places.
  _posX1 = _cardSprite1->position().x;
  _posY1 = _cardSprite1->position().y;
  _posX2 = _cardSprite2->position().x;
  _posY2 = _cardSprite2->position().y;

  // The head: a built-in number, or a web picture where the host can fetch one.
  auto head = layout->find<Sprite>("Sprite_hp");
  _hpSprite = head;
  const std::string& picture = _masking ? _userData.picture2 : _userData.picture;
  ShowHeadPicture(*head, picture, _userData.picture2);

  RestoreNickName();
  SetChipNum(_userData.bet);

  AddCustomEvent(*this, SeatEvent::SHOWSELF, [this](const ShowSelfDZ& event) {
    if (event.table == _table && event.id == _userData.player_id) ShowSelf();
  });
  AddCustomEvent(*this, SeatEvent::RELOADCARDSPRITE, [this](const ReloadCardDZ& event) {
    if (event.table != _table || !(event.id == _userData.player_id)) return;
    if (event.cardIndex == 1 || event.cardIndex == 2)
      ReloadCardSprite(event.cardIndex, event.cardVal);
  });
  AddCustomEvent(*this, SeatEvent::SETCHIPNUM, [this](const SetChipNumDZ& event) {
    if (event.table == _table && event.id == _userData.player_id) SetChipNum(event.bet);
  });
}

Handle<Sprite> PlayerViewDZ::Card(int card) const {
  if (card == 1) return _cardSprite1;
  if (card == 2) return _cardSprite2;
  return {};
}

// Any number but 1 gives the home of card 2, so check the number with Card first.
Vec2 PlayerViewDZ::CardHome(int card) const {
  return card == 1 ? Vec2{_posX1, _posY1} : Vec2{_posX2, _posY2};
}

void PlayerViewDZ::SendCard(int card) {
  auto sprite = Card(card);
  if (!sprite) return;
  AudioDZ::playEffect(AudioDZ::Effect::send_card);
  sprite->stopAllActions();
  // The deal point is an offset from this seat's centre, while the card lives inside the layout,
  // so the point goes through world space into the card's parent.
  sprite->setPosition(sprite->parent()->toLocal(toWorld(size().center() + DealPoint())));
  // The fade ends at full opacity, which is what IsSendCardEnd looks for.
  sprite->runAction(act::spawn(act::fadeIn(CARD_FLIGHT), act::scaleTo(CARD_FLIGHT, DealtScale()),
                               act::moveTo(CARD_FLIGHT, CardHome(card))));
}

void PlayerViewDZ::ShowSendCard() {
  for (int card : {1, 2}) {
    Card(card)->setOpacity(OPAQUE);
    Card(card)->setScale(DealtScale());
  }
}

void PlayerViewDZ::ShowMyCardVal(const std::vector<CardCode>& codes) {
  ShowSendCard();
  // Cards count from 1 and codes from 0; a single code draws card 1 alone, and codes past the
  // second are ignored.
  for (std::size_t i = 0; i < 2 && i < codes.size(); ++i) {
    DrawCardFace(*Card(static_cast<int>(i) + 1), codes[i]);
  }
}

// Flips a card over in two halves of 0.2 seconds: a temporary back narrows to nothing, then the
// card, already drawn but hidden, widens from zero. An empty code or a wrong card number does
// nothing.
void PlayerViewDZ::ReloadCardSprite(int card, std::optional<CardCode> code) {
  auto sprite = Card(card);
  if (!sprite || !code) return;
  AudioDZ::playEffect(AudioDZ::Effect::show_card);
  DrawCardFace(*sprite, code);
  sprite->setVisible(false);
  auto back = create<Sprite>(CARD_BACK);
  back->setAnchor(ANCHOR_CENTER);
  back->setScale(sprite->scale());
  back->setPosition(toLocal(sprite->toWorld(sprite->size().center())));
  back->setOpacity(sprite->opacity());
  Handle<Sprite> shown = addChild(std::move(back));
  shown->runAction(act::sequence(act::scaleTo(HALF_FLIP, Vec2{0, sprite->scale().y}),
                                 act::call([sprite] {
                                   if (!sprite) return;
                                   // The scale is read before the width goes to 0, as it is the
                                   // size to which the card widens again.
                                   const Vec2 full = sprite->scale();
                                   sprite->setScale({0, full.y});
                                   sprite->setVisible(true);
                                   sprite->runAction(act::scaleTo(HALF_FLIP, full));
                                 }),
                                 act::removeSelf()));
}

void PlayerViewDZ::HideCards() {
  _cardSprite1->setOpacity(0);
  _cardSprite2->setOpacity(0);
}

bool PlayerViewDZ::IsSendCardEnd() const {
  return _cardSprite1->opacity() == OPAQUE && _cardSprite2->opacity() == OPAQUE;
}

void PlayerViewDZ::FoldAni() {
  // Stopping the cards also ends a jitter, whose own end would have cleared its mark.
  _isCardJitter = false;
  for (int card : {1, 2}) {
    Card(card)->stopAllActions();
    Card(card)->setPosition(CardHome(card));
    // A flip stopped half way can leave the card narrow or hidden, so size and visibility are put
    // back too.
    Card(card)->setScale(DealtScale());
    Card(card)->setVisible(true);
  }
  // The user's own cards stay at home; only other players' cards fly off.
  if (_isMy) return;
  const Vec2 point = _cardSprite1->parent()->toLocal(toWorld(size().center() + DealPoint()));
  for (int card : {1, 2}) {
    const Vec2 target{point.x + (card == 1 ? -13.5F : 13.5F), point.y};
    const Vec2 home = CardHome(card);
    // After one second the card is transparent and goes back home unseen, ready for ShowSendCard,
    // which sets no position.
    Card(card)->runAction(act::sequence(act::moveTo(0.5, target), act::fadeOut(0.5),
                                        act::call([sprite = Card(card), home] {
                                          if (sprite) sprite->setPosition(home);
                                        })));
  }
}

void PlayerViewDZ::CardJitterAni() {
  if (_isCardJitter) return;
  _isCardJitter = true;
  for (int card : {1, 2}) {
    Card(card)->stopAllActions();
    Card(card)->setPosition(CardHome(card));
    // The four moves add up to 0, so the hop ends where it began after 0.55 seconds. Card 2 alone
    // carries the closing call, as both run equally long.
    auto hop = act::sequence(act::moveBy(0.05, {0, 3}), act::moveBy(0.05, {0, -3}),
                             act::moveBy(0.05, {0, 3}), act::moveBy(0.4, {0, -3}));
    if (card == 2) {
      hop = act::sequence(std::move(hop), act::call([this] {
                            _isCardJitter = false;
                            _cardSprite1->setPosition(CardHome(1));
                            _cardSprite2->setPosition(CardHome(2));
                          }));
    }
    Card(card)->runAction(std::move(hop));
  }
}

// Only x comes from the head; y is the home's plus 10. The recorded homes stay unchanged, so
// CardHome still gives the seat's places.
void PlayerViewDZ::MoveToHeadMiddle() {
  const float headX =
      _cardSprite1->parent()->toLocal(_hpSprite->toWorld(_hpSprite->size().center())).x;
  _cardSprite1->setPosition({headX - 20.5F, _posY1 + 10});
  _cardSprite2->setPosition({headX + 20.5F, _posY2 + 10});
  _cardSprite1->setScale(0.6F);
  _cardSprite2->setScale(0.6F);
}

void PlayerViewDZ::BlackShowAni(int card) {
  const Handle<Node> cover = card == 1 ? _coverSprite1 : card == 2 ? _coverSprite2 : Handle<Node>();
  if (!cover) return;
  // Starting from 0 makes the fade visible even when the cover was already dark.
  cover->setOpacity(0);
  cover->runAction(act::fadeIn(0.2));
}

void PlayerViewDZ::BlackAllHideAni() {
  _coverSprite1->runAction(act::fadeOut(0.2));
  _coverSprite2->runAction(act::fadeOut(0.2));
}

void PlayerViewDZ::SetChipNum(std::optional<Chips> amount) {
  if (!amount) return;
  _chipText->setText(GetConversionAmount(*amount));
}

void PlayerViewDZ::SetIsTranslucent(bool translucent) {
  _isTranslucent = translucent;
  SetLook(translucent ? DIMMED : OPAQUE);
}

void PlayerViewDZ::SetLook(int opacity) {
  // The cards keep their own opacity, which tells whether they were dealt; they are dimmed through
  // their parent instead.
  for (const auto& child : children()) {
    child->setCascades(true);
    child->setOpacity(opacity);
  }
  if (_hpSprite) SetOpacityBelow(*_hpSprite, opacity);
}

void PlayerViewDZ::RestoreNickName() {
  _nickNameText->setText(_masking ? _userData.nickname2 : _userData.nickname);
}

}  // namespace vorla::dz
