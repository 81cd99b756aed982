/*
 * Draws the course of the betting: the dealer button and blinds, the turn light and ring, the
 * action badges, folds and tips. Records name seats by server number, and the seats part turns
 * these into places on the screen before anything is drawn. There is at most one ring and one
 * badge, since a new one first removes the old. Both remember their server seat, so FollowSeats
 * can find them a new place once the views have moved. Tips also queue lines for the dealer, which
 * update() shows one by one.
 */
#include "app/dezhou/lobby/table/core/TableBettingDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "app/dezhou/lobby/table/models/TurnLight.h"
#include "app/dezhou/lobby/table/views/TurnLightDZ.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {
namespace {

// Depths for addChild: the dealer button shares the ring's, and the chips of a tip fly at the
// highest of the three.
constexpr int RING_Z = 2;
constexpr int BADGE_Z = 4;
constexpr int TIP_Z = 6;
constexpr float BADGE_RISE = 125;

// Null for Other makes ShowBadge take the last badge away and draw none.
const char* BadgeOf(BetTypeDZ type) {
  switch (type) {
    case BetTypeDZ::Raise: return "dezhou/table/dz_tipplay_add.png";
    case BetTypeDZ::Call: return "dezhou/table/dz_tipplay_call.png";
    case BetTypeDZ::AllIn: return "dezhou/table/dz_tipplay_allin.png";
    case BetTypeDZ::Check: return "dezhou/table/dz_tipplay_check.png";
    case BetTypeDZ::Other: break;
  }
  return nullptr;
}

}  // namespace

TableBettingDZ::TableBettingDZ(TableStageDZ& stage, TableSeatsDZ& seats, TableChipsDZ& chips,
                               TableCardsDZ& cards)
    : _stage(stage), _seats(seats), _chips(chips), _cards(cards) {
  // Names in the layout count from 1 and the array from 0, so "Sprite_dealer_1" goes to index 0.
  // The placeholders stay hidden and only tell where the button may lie.
  for (int i = 1; i <= SEAT_COUNT; ++i) {
    auto spot = stage.Layout().find("Sprite_dealer_" + std::to_string(i));
    spot->setVisible(false);
    _dealerPlaceholderList[static_cast<std::size_t>(i - 1)] = spot;
  }
  auto button = create<Sprite>("dezhou/table/dz_dealer.png");
  button->setAnchor(ANCHOR_CENTER);
  button->setVisible(false);
  _dealerSprite = stage.DrawOn().addChild(std::move(button), RING_Z);
  _lightSprite = stage.Layout().find("Sprite_light");
  FillTurnLight(*_lightSprite);
  _lightSprite->setVisible(false);
  // The bubble is optional. Without it the handle stays empty and update() returns at once.
  if (auto bubble = stage.Layout().tryFind("Sprite_dealer_speak_bg")) {
    _dealerSpeakSprite = bubble;
    bubble->setVisible(false);
  }
}

void TableBettingDZ::ConfirmDealer(const DealerRecordDZ& record) {
  // Without a dealer in the record, or with one that has no seat on screen, the button stays as it
  // is.
  if (record.dealer) {
    const ClientSeat seat = _seats.ClientOf(*record.dealer);
    if (seat) {
      _dealerSprite->setVisible(true);
      _dealerSprite->setPosition(_stage.CentreOf(*_dealerPlaceholderList[seat.Index()]));
    }
  }
  // Gathers both blinds into one flag, so the sound plays once at most, and only when the user has
  // posted.
  bool posted = false;
  for (const auto& blind : {record.small_blind, record.big_blind}) {
    if (!blind) continue;
    const ClientSeat seat = _seats.ClientOf(blind->sit_id);
    if (!seat) continue;
    // Two different amounts: num is laid on the bet spot, while bet is the number written at the
    // player's view.
    _chips.ShowSpot(_chips.BetSpot(seat), blind->num);
    if (auto view = _seats.ViewAt(seat)) view->SetChipNum(blind->bet);
    posted = posted || _seats.IsMine(blind->player_id);
  }
  if (posted) AudioDZ::playEffect(AudioDZ::Effect::bet);
  if (record.pot) _chips.ShowPotText(*record.pot);
}

void TableBettingDZ::RemoveRing() {
  removeIfPresent(_countdownTimerOtherDZ);
  _countdownTimerOtherDZ = {};
}

// The old ring goes first, so a seat without a view ends with no ring at all. Without secondsLeft
// the ring is given only the table's full operation time.
void TableBettingDZ::StartRing(ServerSeat seat, std::optional<int> secondsLeft) {
  RemoveRing();
  auto view = _seats.ViewOf(seat);
  if (!view) return;
  auto ring = create<CountdownTimerOtherDZ>(
      _stage._data.table.operation_cd,
      secondsLeft ? std::optional<double>(*secondsLeft) : std::nullopt);
  // Kept as the server's number, which stays with the player when the views move round the table.
  ring->sitId = seat.Number();
  ring->setPosition(view->position());
  _countdownTimerOtherDZ = _stage.DrawOn().addChild(std::move(ring), RING_Z);
}

void TableBettingDZ::TurnOperation(const TurnRecordDZ& message) {
  // Clearing comes before the branches below, since HideAll would otherwise hide the controls that
  // they have just opened.
  RemoveRing();
  _stage.Turns().HideAll();
  LightMoveAni(_seats.ClientOf(message.sit_id));
  if (_seats.IsMine(message.player_id)) {
    AudioDZ::playEffect(AudioDZ::Effect::mainuseractive);
    // The result decides whether a ring is drawn over the user's seat; on false there is none. A
    // record without buttons passes a default set.
    if (_stage.Turns().OnMyTurn(message.buttons.value_or(TurnButtonsDZ{}), std::nullopt)) {
      StartRing(ServerSeat::From(message.sit_id), std::nullopt);
    }
    return;
  }
  StartRing(ServerSeat::From(message.sit_id), std::nullopt);
  _stage.Turns().OnOthersTurn(message.auto_control_show_view);
}

void TableBettingDZ::LightMoveAni(ClientSeat seat) {
  if (!seat) return;
  _lightSprite->setVisible(true);
  const LightTurn turn = TurnLightTo(_lightSprite->rotation(), seat);
  // The turn below is relative, so the light is first set to the start angle that belongs to it.
  _lightSprite->setRotation(turn.from);
  _lightSprite->stopAllActions();
  _lightSprite->runAction(act::sequence(
      act::spawn(act::rotateBy(0.5, turn.by), act::scaleTo(0.5, Vec2{1, turn.scaleY})),
      act::call([light = _lightSprite, angle = turn.angle] {
        // Sets the exact final angle, so that the next turn starts from it and not from a sum of
        // relative steps. The handle is tested because the light may be gone by then.
        if (light) light->setRotation(angle);
      })));
}

void TableBettingDZ::RemoveBadge() {
  if (_betTypeSprite.sprite) {
    _betTypeSprite.sprite->stopAllActions();
    _betTypeSprite.sprite->removeFromParent();
  }
  _betTypeSprite = {};
}

void TableBettingDZ::ShowBadge(int seat, const char* picture, bool mine) {
  // Done before the checks, so an action without a picture still clears the badge of the action
  // before.
  RemoveBadge();
  auto view = _seats.ViewOf(ServerSeat::From(seat));
  if (!view || !picture) return;
  auto badge = create<Sprite>(picture);
  badge->setAnchor(ANCHOR_CENTER);
  const Vec2 place = view->position() + Vec2{0, BADGE_RISE};
  // Starts 8 below its place, and the steps make up for it: 4 + 4 + 2 - 2 = 8. The opacity climbs
  // from 102 through 153 and 204 to 255, and the whole takes 4 × 0.04 = 0.16 seconds.
  badge->setPosition(place - Vec2{0, 8});
  badge->setOpacity(102);
  // The user's own badge is made but not shown; it still takes the place of the last one.
  badge->setVisible(!mine);
  _betTypeSprite = {_stage.DrawOn().addChild(std::move(badge), BADGE_Z), ServerSeat::From(seat)};
  const auto step = [](int opacity, float lift) {
    return act::spawn(act::fadeTo(0.04, opacity), act::moveBy(0.04, {0, lift}));
  };
  _betTypeSprite.sprite->runAction(
      act::sequence(step(153, 4), step(204, 4), step(255, 2), step(255, -2)));
}

void TableBettingDZ::PlayerBet(const BetRecordDZ& record) {
  const ClientSeat seat = _seats.ClientOf(record.sit_id);
  auto view = _seats.ViewAt(seat);
  if (view) view->SetChipNum(record.bet);
  using E = AudioDZ::Effect;
  // True for Raise, Call and AllIn. The setup flag below extends the chip sound to the other types
  // too.
  const bool chips = record.type != BetTypeDZ::Check && record.type != BetTypeDZ::Other;
  switch (record.type) {
    case BetTypeDZ::Raise: AudioDZ::playEffect(E::raise); break;
    case BetTypeDZ::Call: AudioDZ::playEffect(E::call); break;
    case BetTypeDZ::AllIn: AudioDZ::playEffect(E::allin); break;
    case BetTypeDZ::Check: AudioDZ::playEffect(E::check); break;
    case BetTypeDZ::Other: break;
  }
  if (chips || _stage.setup.chipSoundAfterEveryBet) AudioDZ::playEffect(E::chipsound);
  // Runs before the seat is tested, so that the old badge goes even when this seat cannot be
  // drawn.
  ShowBadge(record.sit_id, BadgeOf(record.type), _seats.IsMine(record.player_id));
  if (!seat) return;

  ChipSpotDZ& spot = _chips.BetSpot(seat);
  // curr_wager is the whole amount on the spot and num the part that flies in now. With a wager of
  // 300 and num 200, the label takes 300 at once, chips for 200 fly, and the pile is redrawn for
  // 300 when they land.
  if (record.curr_wager == 0) {
    spot.spot->setVisible(false);
  } else {
    spot.spot->setVisible(true);
    spot.ShowAmount(record.curr_wager);
  }
  if (view && record.num > 0) {
    _chips.Fly(
        record.num, view->position(), 8, _chips.PileBase(spot), [](int) { return 0.2; },
        [this, seat, wager = record.curr_wager] {
          // Looks the spot up again by seat, with the wager captured at the time of the bet.
          _chips.RefreshChipSprite(_chips.BetSpot(seat), wager);
        });
  }
  if (record.pot) _chips.ShowPotText(*record.pot);
}

void TableBettingDZ::PlayerDiscard(const FoldRecordDZ& message) {
  // A fold that comes during the deal is put off by 1.5 seconds. It is then drawn without a second
  // look at the flag.
  if (_cards._isSendCardsEnd) {
    RenderFold(message);
  } else {
    _stage.After(1.5, [this, message] { RenderFold(message); });
  }
}

void TableBettingDZ::RenderFold(const FoldRecordDZ& message) {
  AudioDZ::playEffect(AudioDZ::Effect::fold);
  auto view = _seats.ViewOf(ServerSeat::From(message.sit_id));
  if (!view) return;
  // This also marks the seat as out of the hand: the cards part skips translucent views when it
  // deals and when it ends the deal.
  view->SetIsTranslucent(true);
  view->FoldAni();
  ShowBadge(message.sit_id, "dezhou/table/dz_tipplay_discard.png",
            _seats.IsMine(message.player_id));
}

void TableBettingDZ::PlayerToReward(const TipRecordDZ& message) {
  auto view = _seats.ViewOf(ServerSeat::From(message.sit_id));
  if (view) view->SetChipNum(message.bet);
  // Queued before the view is tested, so the dealer answers even if the giver has no view. A sound
  // without a line adds nothing.
  if (auto line = DelearchatSpeak(message.sound)) _dealerSpeakList.push_back(*line);
  if (!view) return;
  const Vec2 target = _stage.CentreOf(*_chips._chipsTotalPool.spot) + Vec2{0, 50};
  // The chips start from one point and are strung out by their times alone: the first takes 0.30
  // seconds, the second 0.35.
  _chips.Fly(
      message.num, view->position(), 0, target, [](int i) { return 0.25 + 0.05 * i; }, nullptr,
      TIP_Z);
}

void TableBettingDZ::update() {
  // A visible bubble holds the queue back. The hide action at the end of a line is what lets the
  // next call take another.
  if (!_dealerSpeakSprite || _dealerSpeakList.empty() || _dealerSpeakSprite->isVisible()) return;
  const DealerLine line = _dealerSpeakList.front();
  _dealerSpeakList.pop_front();
  _dealerSpeakSprite->setVisible(true);
  _dealerSpeakSprite->find<Label>("Text_speak")->setText(line.text);
  G_Audio->playEffect(line.sound);
  _dealerSpeakSprite->stopAllActions();
  _dealerSpeakSprite->runAction(act::sequence(act::delay(line.time), act::hide()));
}

// Must run after the views have been placed anew, as it reads their positions.
void TableBettingDZ::FollowSeats(int dealerSeat, std::optional<ServerSeat> leaving) {
  // Only moves the button; whether it is visible does not change. A dealer seat of zero or less
  // leaves it in place.
  if (dealerSeat > 0) {
    if (const ClientSeat seat = _seats.ClientOf(dealerSeat)) {
      _dealerSprite->setPosition(_stage.CentreOf(*_dealerPlaceholderList[seat.Index()]));
    }
  }
  if (_countdownTimerOtherDZ) {
    const ServerSeat ringSeat = ServerSeat::From(_countdownTimerOtherDZ->sitId);
    // The ring of a player who has left goes with him. Otherwise it moves to the seat's new view
    // and the light turns after it.
    if (leaving && *leaving == ringSeat) {
      RemoveRing();
    } else if (auto view = _seats.ViewOf(ringSeat)) {
      _countdownTimerOtherDZ->setPosition(view->position());
      LightMoveAni(_seats.ClientOf(ringSeat));
    }
  }
  if (_betTypeSprite.sprite) {
    if (auto view = _seats.ViewOf(_betTypeSprite.sitId)) {
      // The steps of the badge are relative moves, which would push it off its new place if they
      // went on.
      _betTypeSprite.sprite->stopAllActions();
      _betTypeSprite.sprite->setPosition(view->position() + Vec2{0, BADGE_RISE});
    }
  }
}

}  // namespace vorla::dz
