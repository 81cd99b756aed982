/*
 * Plays the end of a hand as a chain of delayed steps: the board is completed, the hands are
 * revealed and named, and then each winner is paid in turn with the winning cards lifted. Steps
 * carry copies of the records and look the views up again when they run, since the seats may have
 * been rebuilt in between. Name plates, winner frames and dark card covers are kept in two lists,
 * so that they can be moved or removed later. Hands may be opened ahead of the reveal, and the
 * flag _isShowCardsEnd in the cards part keeps the reveal from turning them up again.
 */
#include "app/dezhou/lobby/table/core/TableShowdownDZ.h"

#include <algorithm>

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/lobby/table/views/SeatAnimationsDZ.h"
#include "app/dezhou/lobby/table/views/SeatRingDZ.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/share/effects/RoundPicture.h"
#include "engine/action/Actions.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {
namespace {

// These layers share a parent with the seat views, which lie at 3, so the marks cover the seats
// and the amounts cover the marks.
constexpr int FRAME_Z = 4;
constexpr int MARK_Z = 5;
constexpr int LABEL_Z = 6;
constexpr Seconds WINNER_SLOT = 3;
constexpr Seconds LABEL_SLOT = 1.4;
constexpr std::string_view WIN_RING = "dezhou/table/dz_cover_win.png";

// A card that is not known counts as not contained.
bool Contains(const std::vector<CardCode>& cards, std::optional<CardCode> card) {
  return card && std::find(cards.begin(), cards.end(), *card) != cards.end();
}

}  // namespace

TableShowdownDZ::TableShowdownDZ(TableStageDZ& stage, TableSeatsDZ& seats, TableChipsDZ& chips,
                                 TableCardsDZ& cards, TableBettingDZ& betting)
    : _stage(stage), _seats(seats), _chips(chips), _cards(cards), _betting(betting) {}

// The point above a seat where its plate goes: half the button's height plus 8 over the centre, so
// 58 for a button 100 high. A server seat without a client seat gives the zero point.
Vec2 TableShowdownDZ::PlateAt(ServerSeat seat) const {
  const ClientSeat client = _seats.ClientOf(seat);
  if (!client) return {};
  const auto& button = *_seats.SeatButton(client);
  return _stage.CentreOf(button) + Vec2{0, button.size().height / 2 + 8};
}

void TableShowdownDZ::TableSettlement(const SettlementDZ& record) {
  _cards._isSendCardsEnd = false;
  _chips.HidePotText();
  // Counts the board cards still to be dealt, not the slot number, so the first of them comes
  // after 1 second wherever it lies. With places 4 and 5 to deal, the cards come at 1 and 1.8
  // seconds and the reveal at 2 + 1.6 = 3.6.
  int missing = 0;
  for (std::size_t i = 0; i < record.public_cards.size() && i < BOARD_SIZE; ++i) {
    const BoardSlotDZ& slot = record.public_cards[i];
    if (!slot.state) continue;
    _stage.After(1 + 0.8 * missing, [this, place = static_cast<int>(i) + 1, card = slot.value] {
      _cards.SendTableCardAni(place, card);
    });
    ++missing;
  }
  // The reveal follows the last dealt card by 1.8 seconds, however many there were.
  const Seconds reveal = missing == 0 ? 1 : 2 + 0.8 * missing;
  _stage.After(reveal, [this, record] { Reveal(record); });
  // The user's own hand name does not wait for the reveal.
  for (const ShownHandDZ& hand : record.show_cards) {
    if (_seats.IsMine(hand.player_id) && !hand.card_type_str.empty()) {
      _cards.ShowHandName(hand.card_type_str);
      break;
    }
  }
}

// Replaces the cards the view holds with those of the record and turns them one after the other.
// The second turn goes out as an event with the table tag and player id, so that it does not
// depend on this view still being there 0.2 seconds later.
void TableShowdownDZ::TurnUp(const ShownHandDZ& hand) {
  auto view = _seats.ViewOf(ServerSeat::From(hand.sit_id));
  if (!view) return;
  view->MoveToHeadMiddle();
  view->_cardList.clear();
  if (hand.card1) view->_cardList.push_back(*hand.card1);
  if (hand.card2) view->_cardList.push_back(*hand.card2);
  view->ReloadCardSprite(1, hand.card1);
  _stage.After(0.2, [this, id = hand.player_id, card = hand.card2] {
    DispatchCustomEvent(SeatEvent::RELOADCARDSPRITE, ReloadCardDZ{_stage.tag, id, 2, card});
  });
}

void TableShowdownDZ::OpenCards(const OpenCardsDZ& record) {
  // Tells a later Reveal that the other players' hands are already up.
  _cards._isShowCardsEnd = true;
  for (const ShownHandDZ& hand : record.show_cards) {
    if (!_seats.IsMine(hand.player_id)) TurnUp(hand);
  }
}

void TableShowdownDZ::Reveal(const SettlementDZ& record) {
  // The callback is optional and may be unset.
  if (onReveal) onReveal();
  DispatchCustomEvent(TableEvent::CLOSECOUNTDOWNTIMER);
  for (const ShownHandDZ& hand : record.show_cards) {
    // A plate names the hand of a player who sits there.
    const ServerSeat seat = ServerSeat::From(hand.sit_id);
    if (!_seats.ViewOf(seat)) continue;
    if (!_seats.IsMine(hand.player_id) && !_cards._isShowCardsEnd) TurnUp(hand);
    // Winners are matched by player id, so the plate, its colour and the frame agree with the list
    // that Payout pays.
    const bool won =
        std::any_of(record.winners.begin(), record.winners.end(),
                    [&](const WinnerRecordDZ& w) { return w.player_id == hand.player_id; });
    auto plate = create<Sprite>("dezhou/table/dz_settlementword_bg.png");
    plate->setAnchor(ANCHOR_CENTER);
    plate->setPosition(PlateAt(seat));
    auto name = create<Label>(won ? hand.card_type_str + " 赢" : hand.card_type_str,
                              TextStyle{.size = 30,
                                        .face = Face::Bold,
                                        .color = won ? Color{255, 255, 0} : Color{240, 240, 240},
                                        .align = Align::Center});
    name->setAnchor(ANCHOR_CENTER);
    name->setPosition(plate->size().center());
    plate->addChild(std::move(name));
    if (won) {
      // The frame is a mark of its own beside the plate, with its own kind, because PlaceMarks
      // puts it on the seat's centre and the plate above it.
      if (const ClientSeat client = _seats.ClientOf(seat)) {
        auto frame = CreateSeatRing(WIN_RING);
        frame->setPosition(_stage.CentreOf(*_seats.SeatButton(client)));
        _cardsTypeList.push_back({_stage.DrawOn().addChild(std::move(frame), FRAME_Z), seat,
                                  ShowdownMarkDZ::Kind::Frame});
      }
    }
    _cardsTypeList.push_back(
        {_stage.DrawOn().addChild(std::move(plate), MARK_Z), seat, ShowdownMarkDZ::Kind::Plate});
  }
  // Set only after the loop, which tests the flag for each hand; set any earlier, it would leave
  // the remaining hands face down.
  _cards._isShowCardsEnd = true;
  _betting._lightSprite->setVisible(false);
  _stage.After(1.5, [this, record] { Payout(record); });
}

void TableShowdownDZ::Payout(const SettlementDZ& record) {
  // Stops a fade that may still run, so that it does not work against this one.
  _chips._coverBgSprite->stopAllActions();
  _chips._coverBgSprite->runAction(act::fadeTo(0.25, 150));
  if (record.winners.empty()) return;
  Seconds at = 0;
  // A winner whose seat has no view is passed over and uses up no slot. With three winners of whom
  // the second has left, the others are paid at 0 and 3 seconds, and the user's overlay, if the
  // user won, comes at 6.
  for (const WinnerRecordDZ& winner : record.winners) {
    if (!_seats.ViewOf(ServerSeat::From(winner.sit_id))) continue;
    _stage.After(at, [this, winner] { PayWinner(winner); });
    at += WINNER_SLOT;
  }
  const auto mine =
      std::find_if(record.winners.begin(), record.winners.end(),
                   [this](const WinnerRecordDZ& w) { return _seats.IsMine(w.player_id); });
  if (mine == record.winners.end()) return;
  // Here at stands past the last slot, so the overlay waits until every winner has had a turn.
  _stage.After(at, [this, winner = *mine] {
    AudioDZ::playEffect(AudioDZ::Effect::myselfwin);
    auto overlay = create<WinAniDZ>(winner);
    overlay->setPosition(_stage.DrawOn().size().center());
    Handle<WinAniDZ> shown = _stage.DrawOn().addChild(std::move(overlay), LABEL_Z);
    _stage.After(2.1, [shown] { removeIfPresent(shown); });
    _chips._coverBgSprite->stopAllActions();
    _chips._coverBgSprite->setOpacity(0);
  });
}

void TableShowdownDZ::PayWinner(const WinnerRecordDZ& winner) {
  AudioDZ::playEffect(AudioDZ::Effect::chipsound);
  // Shared by the landing callbacks of this winner's pots, which run after this method has
  // returned. It counts the side pots landed so far and so spaces their labels.
  auto paid = std::make_shared<int>(0);
  PayPot(_chips._chipsTotalPool, winner.main_pot, winner, paid, true);
  for (std::size_t i = 0; i < SIDE_POTS; ++i) {
    PayPot(_chips._edgePoolSpriteList[i], winner.side_pot[i], winner, paid, false);
  }
  if (!winner.biggest_card.empty()) {
    // Puts the cards of the previous winner back first. Those moves take 0.2 seconds, so they are
    // over when WinAni starts at 0.5.
    ResetWinAni();
    _stage.After(0.5, [this, seat = ServerSeat::From(winner.sit_id), cards = winner.biggest_card] {
      WinAni(seat, cards);
    });
  }
}

// Takes the amount out of one pot and flies it to the winner. A pot of 500 that pays 200 goes on
// showing 300; one that pays 500 or more is hidden and reset.
void TableShowdownDZ::PayPot(ChipSpotDZ& spot, Chips amount, const WinnerRecordDZ& winner,
                             std::shared_ptr<int> paid, bool fromMainPot) {
  if (amount <= 0) return;
  // Compared first: a pot that the server set below any amount must not overflow.
  const Chips rest = spot.chips > amount ? spot.chips - amount : 0;
  if (rest == 0) {
    spot.spot->setVisible(false);
    spot.Reset();
    _chips.RefreshChipSprite(spot, 0);
  } else {
    spot.spot->setVisible(true);
    spot.ShowAmount(rest);
    _chips.RefreshChipSprite(spot, rest);
  }
  auto view = _seats.ViewOf(ServerSeat::From(winner.sit_id));
  // Checked only after the pot was brought up to date, so that the pot is right even when nobody
  // is there to receive the chips.
  if (!view) return;
  const Vec2 from = _stage.ToDrawn(*spot.spot, {_stage.setup.pileInset, 17});
  _chips.Fly(
      amount, from, 0, view->position(), [](int i) { return 0.55 + 0.05 * i; },
      [this, amount, winner, paid, fromMainPot] {
        // The main pot's label shows at once, the side pots' after 1.4, 2.8 seconds and so on in
        // the order they land. A label lives 0.2 + 1 + 0.2 = 1.4 seconds, which is exactly one
        // slot, so one is gone when the next appears.
        const Seconds wait = fromMainPot ? 0 : LABEL_SLOT * ++*paid;
        auto view = _seats.ViewOf(ServerSeat::From(winner.sit_id));
        if (view) {
          auto label =
              create<Label>("+" + std::to_string(amount), TextStyle{.size = 40,
                                                                    .face = Face::Bold,
                                                                    .color = Color{255, 255, 100},
                                                                    .align = Align::Center});
          label->setAnchor(ANCHOR_CENTER);
          label->setPosition(view->position() + Vec2{0, 120});
          label->setOpacity(0);
          // The user's own win is announced by the overlay in Payout, so the label stays hidden.
          label->setVisible(!_seats.IsMine(winner.player_id));
          Handle<Label> shown = _stage.DrawOn().addChild(std::move(label), LABEL_Z);
          shown->runAction(act::sequence(act::delay(wait),
                                         act::spawn(act::moveBy(0.2, {0, 30}), act::fadeIn(0.2)),
                                         act::delay(1), act::fadeOut(0.2), act::removeSelf()));
        }
        // Sent even when the view has gone. It carries winner.bet and not this pot's amount, so a
        // winner of several pots gets the same figure each time and nothing is added up twice.
        DispatchCustomEvent(SeatEvent::SETCHIPNUM,
                            SetChipNumDZ{_stage.tag, winner.player_id, winner.bet});
      });
}

// Marks the winning cards: board cards among them rise and the rest are covered, and the two cards
// at the seat are treated likewise. It expects the cards at rest, which is why PayWinner calls
// ResetWinAni beforehand.
void TableShowdownDZ::WinAni(ServerSeat seat, const std::vector<CardCode>& winCards) {
  AudioDZ::playEffect(AudioDZ::Effect::otherwin);
  auto view = _seats.ViewOf(seat);
  if (!view) return;
  auto glow = CreateCSBNodeWithAnimation("dezhou/csb_dz_win.csb");
  RoundPicture::Fill(*glow->find("rays"), "kit/rays.png", RoundPicture::Rays());
  FillSeatRing(*glow->find("ring"), WIN_RING, Blend::Additive);
  glow->setPosition(view->position());
  Handle<Node> effect = _stage.DrawOn().addChild(std::move(glow), MARK_Z);
  _stage.After(5, [effect] { removeIfPresent(effect); });
  // The seat is looked up again, as the view may have been replaced or removed during the wait.
  _stage.After(0.6, [this, seat] {
    auto at = _seats.ViewOf(seat);
    if (!at) return;
    auto sparks = create<ParticleEmitter>("dezhou/play/dz_light_win2.plist");
    sparks->setPosition(at->position());
    Handle<Node> shown = _stage.DrawOn().addChild(std::move(sparks), MARK_Z);
    _stage.After(1.4, [shown] { removeIfPresent(shown); });
  });
  // ResetWinAni only fades the old covers; here their nodes are removed before new ones are made.
  for (const auto& cover : _blackCardsList)
    removeIfPresent(cover);
  _blackCardsList.clear();
  for (const auto& [place, card] : _cards._tableCards) {
    if (!card) continue;
    if (Contains(winCards, card->_card)) {
      // The target is counted from the card's fixed spot, so a repeated lift does not push the
      // card higher.
      card->runAction(act::moveTo(0.2, _cards.BoardSpot(place) + Vec2{0, 20}));
      continue;
    }
    auto cover = create<Sprite>("dezhou/table/dz_cover_card.png");
    cover->setAnchor(ANCHOR_CENTER);
    cover->setPosition(card->position());
    cover->setOpacity(0);
    Handle<Sprite> shown = _stage.DrawOn().addChild(std::move(cover), MARK_Z);
    shown->runAction(act::fadeIn(0.2));
    _blackCardsList.push_back(shown);
  }
  for (int i = 1; i <= 2; ++i) {
    // The list may hold fewer than two cards; a missing one becomes an empty value, matches
    // nothing and is darkened.
    const std::optional<CardCode> card =
        view->_cardList.size() >= static_cast<std::size_t>(i)
            ? std::optional<CardCode>(view->_cardList[static_cast<std::size_t>(i - 1)])
            : std::nullopt;
    if (Contains(winCards, card)) {
      // This move is relative, unlike the board's, so a card that was already lifted would rise
      // another 10.
      view->Card(i)->runAction(act::moveBy(0.2, {0, 10}));
    } else {
      view->BlackShowAni(i);
    }
  }
}

// Brings board and seats back to rest between two winners. The covers fade but stay in their list
// until WinAni or ClearTable removes them.
void TableShowdownDZ::ResetWinAni() {
  for (const auto& cover : _blackCardsList) {
    if (cover) cover->runAction(act::fadeOut(0.2));
  }
  for (const auto& [place, card] : _cards._tableCards) {
    if (card) card->runAction(act::moveTo(0.2, _cards.BoardSpot(place)));
  }
  for (const auto& view : _seats.Views()) {
    view->BlackAllHideAni();
    // The cards of other players rest 10 above their stored height, the user's at exactly that
    // height. Only the height is restored; x stays as it is.
    const float lift = view->_isMy ? 0 : 10;
    view->_cardSprite1->runAction(
        act::moveTo(0.2, {view->_cardSprite1->position().x, view->_posY1 + lift}));
    view->_cardSprite2->runAction(
        act::moveTo(0.2, {view->_cardSprite2->position().x, view->_posY2 + lift}));
  }
}

// Marks remember the server seat, which stays the same when the mapping to client seats changes,
// so their new place can be worked out from it. Marks whose node is gone or whose seat has no
// client seat stay untouched.
void TableShowdownDZ::PlaceMarks() {
  for (ShowdownMarkDZ& mark : _cardsTypeList) {
    if (!mark.node) continue;
    const ClientSeat client = _seats.ClientOf(mark.sitId);
    if (!client) continue;
    mark.node->setPosition(mark.type == ShowdownMarkDZ::Kind::Plate
                               ? PlateAt(mark.sitId)
                               : _stage.CentreOf(*_seats.SeatButton(client)));
  }
}

// Nodes already removed are tolerated, and clearing both lists keeps a later PlaceMarks or WinAni
// from meeting old marks.
void TableShowdownDZ::ClearTable() {
  for (const ShowdownMarkDZ& mark : _cardsTypeList)
    removeIfPresent(mark.node);
  _cardsTypeList.clear();
  for (const auto& cover : _blackCardsList)
    removeIfPresent(cover);
  _blackCardsList.clear();
}

}  // namespace vorla::dz
