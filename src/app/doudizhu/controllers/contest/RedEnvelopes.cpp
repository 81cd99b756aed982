/*
 * Turns four hall events into pictures on the contest table. The constructor ties a handler for
 * each to the table's layout, and from then on the events alone drive this class. The state event
 * keeps one envelope standing at the button, looping when it is ready and replaced at each change.
 * The two opening events put up animations that remove themselves after a few seconds. On a TV the
 * ready state also sends the request to open at once.
 */
#include "app/doudizhu/controllers/contest/RedEnvelopes.h"

#include <fmt/core.h>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/contest/TableEnvelope.h"
#include "app/share/effects/RoundPicture.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr Seconds OPENING_TIME = 4;
constexpr Seconds OTHERS_OPENING_TIME = 3;
constexpr double RAIN_STRENGTH = 100;
constexpr int TICKETS_PER_YUAN = 10;

// Whole-number arithmetic gives at most one decimal: 25 tickets split into 2 and 5 and read
// "2.5元", while 30 leave no remainder and read "3元". A negative count would put a minus sign on
// both parts, so callers pass only counts that are not negative.
std::string yuanText(std::int64_t tickets) {
  const std::int64_t yuan = tickets / TICKETS_PER_YUAN;
  const std::int64_t tenths = tickets % TICKETS_PER_YUAN;
  return tenths == 0 ? fmt::format("{}元", yuan) : fmt::format("{}.{}元", yuan, tenths);
}

void letItRain() {
  MsgBoxMgr().add<VorlaRedEnvelopeAni>(RAIN_STRENGTH, "vl_effect_redpack_gold_1.png",
                                       "vl_effect_redpack_gold_2.png");
}

}  // namespace

// The handlers capture this, so the object must stay in place for as long as the layout can
// deliver events to them.
RedEnvelopes::RedEnvelopes(Table& table) : _table(table) {
  using namespace VorlaEvent;
  Node& layout = *table.layout;
  AddCustomEvent(layout, RED_ENVELOPE_STATE_DDZ,
                 [this](const RedEnvelopeState& state) { showState(state); });
  AddCustomEvent(layout, GET_RED_ENVELOPE_DDZ,
                 [this](const RedEnvelopePrize& prize) { showOpening(prize); });
  AddCustomEvent(layout, NOTICE_GET_RED_ENVELOPE_DDZ,
                 [this](const WireId& player) { showOthersOpening(player); });
  AddCustomEvent(layout, GET_RED_ENVELOPE_SUCCESS, letItRain);
}

void RedEnvelopes::showState(const RedEnvelopeState& state) {
  const auto button = _table.layout->find("btnRedEnvelope");
  button->setVisible(state.isReady);
  _table.layout->find<Label>("labelRedEnvelopeDesc")->setText(state.desc);

  // The state can arrive many times, and without this the envelopes would pile up on the button.
  removeIfPresent(_redEnvelopeCsb);
  auto envelope = state.isReady ? CreateCSBNodeWithAnimation("ddz/csb/rbddz1.csb", Playback::Loop)
                                : CreateCSBNodeWithAnimation("ddz/csb/rbddz0.csb");
  envelope->setPosition(button->position());
  _redEnvelopeCsb = _table.layout->addChild(std::move(envelope), AppConfig::PokerAnimationZOrder);

  // A remote control cannot reach the button.
  if (state.isReady && G_Settings->IsTv()) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_RED_ENVELOPE_DDZ);
  }
}

// A message in the prize takes the place of the whole opening and is shown as a tip. Without an
// amount above zero, the text that the layout brings along stays.
void RedEnvelopes::showOpening(const RedEnvelopePrize& prize) const {
  if (!prize.msg.empty()) return ShowTips(prize.msg);
  const auto opening =
      showBriefly("ddz/csb/rbddzget.csb", DESIGN_RESOLUTION.center(), OPENING_TIME);
  RoundPicture::Fill(*opening->find("rays"), "kit/rays.png", RoundPicture::Rays());
  if (prize.ticket > 0) opening->find<Label>("Node_1/Text_1")->setText(yuanText(prize.ticket));
}

// Only the opponents' seats are searched. A seat without a view is passed over, since the
// animation takes its position from the view. An id that is not an integer is compared as 0.
void RedEnvelopes::showOthersOpening(const WireId& player) const {
  const std::int64_t uid = player.ToJson().integerOr(0);
  for (const VisiblePos position : OPPONENT_POSITIONS) {
    const TableSeat& seat = _table.at(position);
    if (!seat.view() || seat.player.uid != uid) continue;
    showBriefly("ddz/csb/othersredbag.csb", seat.view()->position(), OTHERS_OPENING_TIME);
  }
}

// The handle lets the caller fill in the nodes at once. It should not be kept, because the
// animation removes itself after the duration.
Handle<Node> RedEnvelopes::showBriefly(std::string_view layout, Vec2 position,
                                       Seconds duration) const {
  const auto animation = _table.effects->addToScene(CreateCSBNodeWithAnimation(layout), position);
  animation->runAction(act::sequence(act::delay(duration), act::removeSelf()));
  return animation;
}

}  // namespace vorla::ddz
