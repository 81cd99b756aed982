/*
 * Runs the fisherman's main box: it requests the nets, sends a cast when a net is clicked, plays
 * the cast's animation and then opens the results. A cast passes from OnNetsButtonClick() through
 * OnHookReply() to Reveal(). _lock bars a second cast over that whole path, while _awaitingReply
 * covers only the wait for the server. Apart from this, a timer keeps sending fish across the sea,
 * which have no part in the result.
 */
#include "app/minigames/fisherman/VorlaMsgBoxVorlaFisherman.h"

#include <fmt/format.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fisherman/FishKinds.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr std::string_view MENU_LEARNED = "fisherman_menu_newbee";
constexpr Seconds FISH_PERIOD = 2;
constexpr Seconds MUSIC_DELAY = 0.1;
constexpr Seconds REVEAL = 2;
constexpr Seconds ELECTRIC_REVEAL = 2.2;
// Fish appear this far outside the screen and are removed once they are as far out on the other
// side.
constexpr float OFF_SCREEN = 100;
constexpr int FISH_Z = 1;
constexpr int CONTROLS_Z = 2;
constexpr int CAST_Z = 3;
// Lies behind the button, as the frame is added to the button's own parent.
constexpr int FRAME_Z = -1;

constexpr const char* NET_NAMES[] = {"绳网", "钩网", "电网"};

}  // namespace

void VorlaMsgBoxVorlaFisherman::OnCreate() {
  addCentered(CreateCSBNodeWithAnimation("fisherman_bg.csb", Playback::Loop));
  _layout = addCentered(CreateCSBNodeWithAnimation("csb_vl_vorla_fisherman.csb"), CONTROLS_Z);
  for (int net = 1; net <= NET_COUNT; ++net) {
    const auto button = _layout->find<Button>(fmt::format("Button_{}", net));
    _buttons[net - 1] = button;
    button->onClick([this, net] { OnNetsButtonClick(net); });
    auto frame = CreateCSBNodeWithAnimation("fisherman_button.csb", Playback::Loop);
    frame->setPosition(button->position());
    _frames[net - 1] = button->parent()->addChild(std::move(frame), FRAME_Z);
    _frames[net - 1]->setVisible(net == 1);
  }
  _layout->find<Widget>("Button_menu")->onClick([this] { OnMenuClick(); });
  _layout->find<Widget>("Button_close")->onClick([this] { OnCloseClick(); });

  for (int net = 1; net <= NET_COUNT; ++net) {
    // The row wraps around: net 1 has net 3 on its left and net 2 on its right, net 3 has net 2
    // and net 1.
    SetNeighbours(_buttons[net - 1],
                  {.left = _buttons[(net + 1) % NET_COUNT], .right = _buttons[net % NET_COUNT]});
  }
  for (const auto& button : _buttons) {
    AddButton(button);
  }
  ReloadUserInfo();

  // OnMenuClick() stores the 1 when the help is opened for the first time; from then on the tip
  // stays hidden.
  const bool learned = G_Storage->getInteger(MENU_LEARNED) == 1;
  if (!G_Settings->IsTv() || learned) _layout->find("Sprite_menu_tip")->setVisible(false);
  // A phone has none of the keys that the hint names.
  _layout->find("Text_keys")->setVisible(G_Settings->IsTv());

  AddCustomEvent(*this, VorlaEvent::VORLA_FISHERMAN_NETS, [this](const Json& result) {
    ReloadNets(result["hook_configs"].list(FishermanNetConfig::From));
  });
  AddCustomEvent(*this, VorlaEvent::VORLA_FISHERMAN_HOOK,
                 [this](const Json& result) { OnHookReply(FishermanHookReply::From(result)); });
  AddCustomEvent(*this, VorlaEvent::GOLD_CHANGE, [this](std::int64_t) { ReloadUserInfo(); });
  // A cast that is refused or lost brings no reply; the nets are free again.
  AddCustomEvent(*this, VorlaEvent::GOLD_NOT_ENOUGH, [this] { OnCastFailed(); });
  AddCustomEvent(*this, VorlaEvent::MSG_ERROR, [this](int) { OnCastFailed(); });
  AddCustomEvent(*this, VorlaEvent::CONNECT_CLOSE, [this] { OnCastFailed(); });
  // Sent last, when the handlers for the answer and for errors are in place.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::VORLA_FISHERMAN_NETS, Json::object());
}

void VorlaMsgBoxVorlaFisherman::OnShow() {
  // The schedule is kept so that OnClose() can cancel it.
  _updateSchedule = every(FISH_PERIOD, [this] { update(); });
  after(MUSIC_DELAY, [] { G_Audio->playMusic("fisherman_bg.mp3"); });
}

void VorlaMsgBoxVorlaFisherman::OnClose() {
  _updateSchedule.cancel();
  G_Audio->playMusic("vl_bgMusic.mp3");
}

void VorlaMsgBoxVorlaFisherman::ReloadUserInfo() {
  const auto& user = G_VorlaAllData->GetUserData();
  _layout->find<Label>("Text_gold")->setText(GetConversionAmount(user.GetGold()));
  _layout->find<Label>("Text_ticket")->setText(std::to_string(user.GetTicket()));
}

void VorlaMsgBoxVorlaFisherman::ReloadNets(const std::vector<FishermanNetConfig>& nets) {
  // Kept for OnNetsButtonClick(), which casts only nets from this list.
  _nets = nets;
  for (const auto& net : nets) {
    // Entries without a valid net number have no button or frame to fill.
    if (!net.id) continue;
    const int id = *net.id;
    _frames[id - 1]->find<Label>("Text_fishNum")->setText(net.number);
    _layout->find<Label>(fmt::format("Text_{}", id))->setText(GetConversionAmount(net.gold));
    if (!net.isplay) {
      // The button must be disabled before Limit(), which ignores enabled ones. The net's number
      // text is set earlier still, because Limit() may replace it.
      _buttons[id - 1]->setEnabled(false);
      Limit(id, net.limit);
    }
  }
}

// Gives a used-up net's frame its disabled look. Without a limit the text in the frame stays as it
// was.
void VorlaMsgBoxVorlaFisherman::Limit(int net, std::optional<int> limit) {
  if (_buttons[net - 1]->isEnabled()) return;
  const auto& frame = _frames[net - 1];
  frame->find("fisherman_button1_1_1")->setVisible(false);
  if (limit) {
    frame->find<Label>("Text_fishNum")
        ->setText(fmt::format("{}每天仅限{}次", NET_NAMES[net - 1], *limit));
  }
  frame->find<Sprite>("fisherman_buttontip1_2")->setPicture("fisherman/fisherman_buttontip1_2.png");
}

void VorlaMsgBoxVorlaFisherman::ShowFrame(int net) {
  for (int other = 1; other <= NET_COUNT; ++other) {
    _frames[other - 1]->setVisible(other == net);
  }
}

// Moving the highlight to a net shows that net's frame; other controls leave the frames alone.
void VorlaMsgBoxVorlaFisherman::OnHighlightButton(const Handle<Widget>& control) {
  for (int net = 1; net <= NET_COUNT; ++net) {
    if (_buttons[net - 1] == control) ShowFrame(net);
  }
}

void VorlaMsgBoxVorlaFisherman::OnNetsButtonClick(int net) {
  // Comes before the checks, so that a click on a used-up net still shows its frame with the
  // limit.
  ShowFrame(net);
  if (!_buttons[net - 1]->isEnabled() || _lock) return;
  // Each button casts the net whose price it shows, wherever the list puts it.
  const bool offered =
      std::ranges::any_of(_nets, [net](const auto& config) { return config.id == net; });
  // Until a list of nets has arrived nothing matches, and no cast is sent.
  if (!offered) return;
  _lock = true;
  // From here either OnHookReply() or OnCastFailed() has to clear the flag, or no further cast is
  // possible.
  _awaitingReply = true;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::VORLA_FISHERMAN_HOOK, Json::object({{"hook_id", net}}));
}

void VorlaMsgBoxVorlaFisherman::OnCastFailed() {
  // Errors and lost connections arrive here whatever caused them. Once the reply is in, they must
  // not release _lock, because the animation is still running and Reveal() will do so.
  if (!_awaitingReply) return;
  _awaitingReply = false;
  _lock = false;
}

void VorlaMsgBoxVorlaFisherman::OnHookReply(const FishermanHookReply& reply) {
  _awaitingReply = false;
  if (!reply.hook_id) {
    // No net of ours: nothing to play, and the nets are free again.
    _lock = false;
    return;
  }
  const int net = *reply.hook_id;
  _fishResults = reply;
  G_Audio->playEffect("fisherman_nets.mp3");
  // Clears an animation left from an earlier cast before the new one takes its place.
  removeIfPresent(_castAnimation);
  _castAnimation =
      addCentered(CreateCSBNodeWithAnimation(fmt::format("fisherman_nets_{}.csb", net)), CAST_Z);
  // This cast was the last one allowed today, so the net is closed at once, without waiting for
  // the reveal.
  if (!reply.isplay) {
    _buttons[net - 1]->setEnabled(false);
    Limit(net, reply.limit);
  }
  // The reply is captured by value, since the caller's object is a temporary that is gone when the
  // timer fires.
  after(net == 3 ? ELECTRIC_REVEAL : REVEAL, [this, reply] { Reveal(reply); });
}

void VorlaMsgBoxVorlaFisherman::Reveal(const FishermanHookReply& reply) {
  removeIfPresent(_castAnimation);
  // Ends the cast: the nets accept clicks again from here.
  _lock = false;
  OpenBox(BOX_TYPE::MB_FISHERMAN_RESULTS, reply);
  // The reply's own handler leaves this label alone, so that it is brought up to date together
  // with the results.
  _layout->find<Label>("Text_ticket")
      ->setText(std::to_string(G_VorlaAllData->GetUserData().GetTicket()));
}

void VorlaMsgBoxVorlaFisherman::OnMenuClick() {
  OpenBox(BOX_TYPE::MB_FISHERMAN_MENU);
  if (G_Storage->getInteger(MENU_LEARNED) == 0) {
    // Done only on the first visit; the flush writes the mark out at once instead of leaving it
    // for later.
    _layout->find("Sprite_menu_tip")->setVisible(false);
    G_Storage->setInteger(MENU_LEARNED, 1);
    G_Storage->flush();
  }
}

void VorlaMsgBoxVorlaFisherman::OnCloseClick() {
  // The logout box gets a handle to this box, so that it can close the game if the player
  // confirms.
  OpenBox(BOX_TYPE::MB_FISHERMAN_LOGOUT, Handle<VorlaMsgBox>(*this));
}

// The fish, which only make the sea look alive

void VorlaMsgBoxVorlaFisherman::update() {
  // Each tick adds at least one fish and at most _refreshFishNums.
  const int count = G_Random->between(1, _refreshFishNums);
  for (int spawned = 0; spawned < count; ++spawned) {
    const int kind = getFishType(G_Random->between(1, 100));
    const auto& fish = getFishClass(kind);
    const bool rightwards = G_Random->between(1, 2) == 2;
    const int height = G_Random->between(fish.lowest, fish.highest);
    auto node = CreateCSBNodeWithAnimation(fish.fileName1, Playback::Loop);
    node->setPosition({rightwards ? -OFF_SCREEN : DESIGN_RESOLUTION.width + OFF_SCREEN,
                       static_cast<float>(height)});
    // A negative x scale mirrors the layout for fish that swim to the right.
    node->setScale({rightwards ? -1.0F : 1.0F, 1.0F});
    Swim(addChild(std::move(node), FISH_Z), kind, rightwards, true);
  }
}

// Moves a fish by one stretch and calls itself again when that ends, until the fish has left the
// screen. Later stretches replace the node, so the handle passed in is not the one that swims on.
void VorlaMsgBoxVorlaFisherman::Swim(Handle<Node> fish, int kind, bool rightwards, bool first) {
  const auto& type = getFishClass(kind);
  // The first stretch keeps the node that update() has just made with the first layout. After that
  // rate1 decides: with 70, draws 1 to 70 take the first layout and 71 to 100 the second.
  const bool firstLayout = first || G_Random->between(1, 100) <= type.rate1;
  if (!first) {
    // Each stretch of the way is swum with a layout of its own.
    const Vec2 at = fish->position();
    fish->removeFromParent();
    auto node =
        CreateCSBNodeWithAnimation(firstLayout ? type.fileName1 : type.fileName2, Playback::Loop);
    node->setPosition(at);
    node->setScale({rightwards ? -1.0F : 1.0F, 1.0F});
    fish = addChild(std::move(node), FISH_Z);
  }
  const Seconds time = firstLayout ? type.fishTime1 : type.fishTime2;
  // The time is that of the chosen layout, so a stretch lasts as long as its animation. Kind 1 at
  // speed 130 covers 44.2 pixels in 0.34 seconds, or 325 in 2.5.
  const float distance = type.speed * static_cast<float>(time) * (rightwards ? 1.0F : -1.0F);
  fish->runAction(
      act::sequence(act::moveBy(time, {distance, 0}), act::call([this, fish, kind, rightwards] {
                      const float x = fish->position().x;
                      // Only the far side in the swimming direction counts, as a fish also starts
                      // beyond the near edge.
                      if ((!rightwards && x <= -OFF_SCREEN) ||
                          (rightwards && x >= DESIGN_RESOLUTION.width + OFF_SCREEN)) {
                        fish->removeFromParent();
                        return;
                      }
                      Swim(fish, kind, rightwards, false);
                    })));
}

}  // namespace vorla
