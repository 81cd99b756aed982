/*
 * Runs the deal and keeps the board. SendCard plans a whole deal ahead as delayed calls: the cards
 * fly to the seats, TurnUpMine turns the user's pair, and EndDeal shows the hands. EndDeal also
 * sets _isSendCardsEnd, which the betting part reads before it draws a fold. Board cards are kept
 * by spot, so a new card can replace the one before it. ClearTable takes both flags back for the
 * next hand.
 */
#include "app/dezhou/lobby/table/core/TableCardsDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/lobby/common/VorlaCommon.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

constexpr Seconds DEAL_TICK = 0.15;
constexpr Seconds HALF_FLIP = 0.2;
constexpr float PREVIEW_DROP = 460;
constexpr int PREVIEW_Z = 10;

}  // namespace

TableCardsDZ::TableCardsDZ(TableStageDZ& stage, TableSeatsDZ& seats)
    : _stage(stage), _seats(seats) {
  for (std::size_t i = 0; i < BOARD_SIZE; ++i) {
    // The placeholders stay hidden and serve only as positions for BoardSpot.
    _tablePlaceholderCards[i] =
        stage.Layout().find("Sprite_table_card_placeholder" + std::to_string(i + 1));
    _tablePlaceholderCards[i]->setVisible(false);
  }
  _cardTypeSprite = stage.Layout().find("Sprite_card_type_bg");
  _cardTypeText = _cardTypeSprite->find<Label>("Text_card_type");
  _cardTypeSprite->setVisible(false);
}

// Does not check the range: place must be from 1 to BOARD_SIZE, and the callers here see to that
// first.
Vec2 TableCardsDZ::BoardSpot(int place) const {
  return _stage.CentreOf(*_tablePlaceholderCards[static_cast<std::size_t>(place - 1)]);
}

Handle<CardSpriteDZ> TableCardsDZ::BoardCard(int place) const {
  // Uses find, as the index operator would add an empty entry for a spot without a card.
  const auto found = _tableCards.find(place);
  return found == _tableCards.end() ? Handle<CardSpriteDZ>() : found->second;
}

// The position must be in the space of the given parent, which differs between the board and the
// preview.
Handle<CardSpriteDZ> TableCardsDZ::NewCard(int /*place*/, std::optional<CardCode> code, Vec2 at,
                                           Node& parent, int z) {
  auto card = create<CardSpriteDZ>(code);
  DrawCardFace(*card, code);
  card->setPosition(at);
  return parent.addChild(std::move(card), z);
}

void TableCardsDZ::SendCard(const DealRecordDZ& message) {
  // The seats in the hand, walked the same way for both cards: from the bottom, clockwise.
  std::vector<ClientSeat> active;
  // Translucent seats are out of the hand and get no cards.
  for (const auto& [seat, view] : _seats._playerViews) {
    if (view && !view->GetIsTranslucent()) active.push_back(ClientSeat::From(seat));
  }
  const int count = static_cast<int>(active.size());
  // With three seats k runs from 1 to 6: k = 4 comes back to the first seat with card 2, at 0.15 ×
  // 3 = 0.45 seconds. The flights are counted as over at 0.9, and EndDeal runs at 1.9.
  for (int k = 1; k <= 2 * count; ++k) {
    const ClientSeat seat = active[static_cast<std::size_t>((k - 1) % count)];
    const int card = k <= count ? 1 : 2;
    // Captures the seat and not the view, which is looked up when the card is due and may be gone
    // by then.
    _stage.After(DEAL_TICK * (k - 1), [this, seat, card] {
      if (auto view = _seats.ViewAt(seat)) view->SendCard(card);
    });
  }
  const Seconds flightsEnd = DEAL_TICK * 2 * count;
  _stage.After(flightsEnd, [this, message] { TurnUpMine(message); });
  _stage.After(flightsEnd + 1, [this, message] { EndDeal(message); });
}

void TableCardsDZ::TurnUpMine(const DealRecordDZ& message) {
  // The user may be watching, or out of the hand, or the record may lack a card; _myCards then
  // stays as it was.
  if (!_seats._myPlayer || _seats._myPlayer->is_translucent || !message.card1 || !message.card2) {
    return;
  }
  _seats._myCards = {*message.card1, *message.card2};
  // The user's own view is looked for at client seat 1.
  if (auto view = _seats.ViewAt(ClientSeat::From(1))) {
    view->_cardList = _seats._myCards;
    view->ReloadCardSprite(1, message.card1);
  }
  // The second card follows 0.2 seconds after the first, by an event. The player's id is read now,
  // so the later call does not depend on _myPlayer.
  _stage.After(0.2, [this, me = _seats._myPlayer->player_id, card = message.card2] {
    DispatchCustomEvent(SeatEvent::RELOADCARDSPRITE, ReloadCardDZ{_stage.tag, me, 2, card});
  });
}

void TableCardsDZ::EndDeal(const DealRecordDZ& message) {
  // From here on a fold is drawn at once and no longer put off.
  _isSendCardsEnd = true;
  for (const auto& view : _seats.Views()) {
    if (!view->GetIsTranslucent()) view->ShowSendCard();
  }
  if (_seats._myPlayerView && !_seats._myCards.empty()) {
    _seats._myPlayerView->_cardList = _seats._myCards;
    _seats._myPlayerView->ShowMyCardVal(_seats._myCards);
  }
  for (const HoleCardsDZ& hand : message.all_card) {
    // The user's hand was shown just above from _myCards.
    if (_seats.IsMine(hand.player_id)) continue;
    if (auto view = _seats.ViewOf(ServerSeat::From(hand.sit_id))) {
      view->_cardList = {hand.card1, hand.card2};
      view->ShowMyCardVal(view->_cardList);
    }
  }
  if (!message.public_cards.empty()) GMPublicCards(message.public_cards);
}

void TableCardsDZ::SendTableCardAni(int place, std::optional<CardCode> code) {
  // Places off the board are dropped before the sound and the lookup in BoardSpot.
  if (place < 1 || place > static_cast<int>(BOARD_SIZE)) return;
  AudioDZ::playEffect(AudioDZ::Effect::show_card);
  // A second card for one spot takes the first one's place instead of lying on it.
  if (auto old = BoardCard(place)) old->removeFromParent();
  const Vec2 at = BoardSpot(place);
  // The face waits hidden under its back. The back narrows to nothing in 0.2 seconds, then the
  // face opens from zero width in another 0.2.
  Handle<CardSpriteDZ> face = NewCard(place, code, at, _stage.DrawOn(), 0);
  face->setVisible(false);
  auto back = create<Sprite>(CARD_BACK);
  back->setAnchor(ANCHOR_CENTER);
  back->setPosition(at);
  Handle<Sprite> shown = _stage.DrawOn().addChild(std::move(back));
  shown->runAction(act::sequence(act::scaleTo(HALF_FLIP, Vec2{0, 1}), act::call([face] {
                                   // The face may have been removed during the first half, for
                                   // example by ClearTable.
                                   if (!face) return;
                                   face->setScale({0, 1});
                                   face->setVisible(true);
                                   face->runAction(act::scaleTo(HALF_FLIP, 1));
                                 }),
                                 act::removeSelf()));
  // Stored while the flip still runs, so that ClearTable or a second card can remove it.
  _tableCards[place] = face;
}

void TableCardsDZ::PlaceBoardCard(int place, CardCode code) {
  if (place < 1 || place > static_cast<int>(BOARD_SIZE)) return;
  if (auto old = BoardCard(place)) old->removeFromParent();
  _tableCards[place] = NewCard(place, code, BoardSpot(place), _stage.DrawOn(), 0);
}

void TableCardsDZ::GMPublicCards(const std::vector<std::optional<CardCode>>& codes) {
  for (const auto& card : _GMPublicCards)
    removeIfPresent(card);
  _GMPublicCards.clear();
  Node& table = *_stage.setup.delays;
  // A shorter preview, or one with a code that is not a card, leaves those spots without a face.
  for (std::size_t i = 0; i < codes.size() && i < BOARD_SIZE; ++i) {
    if (!codes[i]) continue;
    const int place = static_cast<int>(i) + 1;
    // The preview hangs on another node than the board, so the spot goes through world space into
    // that node's own, and then down by PREVIEW_DROP.
    const Vec2 at =
        table.toLocal(_stage.DrawOn().toWorld(BoardSpot(place))) - Vec2{0, PREVIEW_DROP};
    _GMPublicCards.push_back(NewCard(place, codes[i], at, table, PREVIEW_Z));
  }
}

void TableCardsDZ::ShowHandName(const std::string& name) {
  // An empty name leaves whatever is on show; HideHandName is what takes it away.
  if (name.empty()) return;
  _cardTypeText->setText(name);
  _cardTypeSprite->setVisible(true);
}

void TableCardsDZ::HideHandName() {
  _cardTypeSprite->setVisible(false);
  _cardTypeText->setText("");
}

void TableCardsDZ::ClearTable() {
  // Until the next deal ends, folds wait again.
  _isSendCardsEnd = false;
  _isShowCardsEnd = false;
  HideHandName();
  for (const auto& [place, card] : _tableCards)
    removeIfPresent(card);
  _tableCards.clear();
  for (const auto& card : _GMPublicCards)
    removeIfPresent(card);
  _GMPublicCards.clear();
}

}  // namespace vorla::dz
