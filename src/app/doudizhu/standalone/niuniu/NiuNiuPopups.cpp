/*
 * Runs the dialogs of the niuniu table: a confirmation for going all in, and the win, tie and loss
 * results over one shared base. The confirmation hands its wager to the callback it was built
 * with, or raises HistoryAllIn on the hub, and both of its buttons close it through onKeypadBack.
 * The result base fills in the coins and the total on entering, starts a short bounce and then
 * calls animate, where the win and loss dialogs start their own motion.
 */
#include "app/doudizhu/standalone/niuniu/NiuNiuPopups.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/doudizhu/rpc/RPCProxy.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::niuniu {
namespace {

constexpr Seconds CLOSE_AFTER_DEAL = 1;
constexpr std::int64_t SHORT_FROM = 1'000'000;
constexpr std::int64_t TEN_THOUSAND = 10'000;
constexpr float TOTAL_SCALE = 0.5;
constexpr int ABOVE_ALL = 100;

void playOk() {
  G_Audio->playEffect("ok.ogg");
}

}  // namespace

// Works on the size without the sign, so losses are cut towards zero just as wins are: -1,999,999
// gives 1999 tenths and reads "-199.9W".
std::string covertToString(std::int64_t amount) {
  const std::string sign = amount > 0 ? "+" : amount < 0 ? "-" : "";
  const std::int64_t size = std::llabs(amount);
  if (size < SHORT_FROM) return sign + std::to_string(size);
  // Tenths of ten thousands, cut.
  const std::int64_t tenths = size / (TEN_THOUSAND / 10);
  std::string text = std::to_string(tenths / 10);
  // A zero decimal is left out: 1,000,000 gives 1000 tenths and reads "+100W".
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return sign + text + "W";
}

NiuNiuAllInController::NiuNiuAllInController(bool isChipIn, int betPosition, std::int64_t amount,
                                             Sender send)
    : Popup("csb_nn_allin.csb"),
      isChipIn(isChipIn),
      betPosition(betPosition),
      coin_chipIn(amount),
      _send(std::move(send)) {}

void NiuNiuAllInController::OnCreate() {
  find<Widget>("btnOK")->onClick([this] { OnBtnOKClicked(); });
  find<Widget>("btnCancel")->onClick([this] { OnBtnCancelClicked(); });
  // A confirmation from the history keeps the text of the layout.
  if (isChipIn)
    find<Label>("labelBody")->setText(fmt::format("确定把 {} 全部押上吗？", coin_chipIn));
}

void NiuNiuAllInController::onEnter() {
  Popup::onEnter();
  // Once the cards are dealt, an open question about a bet goes away by itself after a second. A
  // confirmation from the history has nothing to do with the deal and stays.
  ddz::G_RPCProxy->addEventListener(*this, NiuNiu_B_PushCards, [this] {
    if (isChipIn) after(CLOSE_AFTER_DEAL, [this] { close(); });
  });
}

void NiuNiuAllInController::OnBtnOKClicked() {
  playOk();
  if (isChipIn) {
    if (_send) _send({.position = betPosition, .num = coin_chipIn});
  } else {
    ddz::G_RPCProxy->dispatchEvent(HistoryAllIn, {.ok = true, .data = Json::object()});
  }
  // Closes by the same path as Cancel and the Back key.
  onKeypadBack();
}

void NiuNiuAllInController::OnBtnCancelClicked() {
  onKeypadBack();
}

bool NiuNiuAllInController::onKeypadBack() {
  playOk();
  close();
  return true;
}

bool NiuNiuAllInController::onKeypadConfirm() {
  // Goes through the button, so that the key and a click share one handler.
  press(find("btnOK"));
  return true;
}

NiuNiuResultController::NiuNiuResultController(std::string_view layout, std::int64_t coin,
                                               Json subTotal, bool signs)
    : Popup(layout), coin(coin), subTotal(std::move(subTotal)), _signs(signs) {}

void NiuNiuResultController::onEnter() {
  Popup::onEnter();
  const std::string text = std::to_string(coin);
  // Zero counts as a gain and reads "+0" where signs are on. A negative number brings its own
  // minus either way.
  find<Label>("lb_coin")->setText(_signs && coin >= 0 ? "+" + text : text);

  const auto root = find("node_root");
  // The entry under "0" is the total. If it holds no integer, the layout's own lb_account0 stays
  // in place.
  if (const auto total = subTotal["0"].integer()) {
    const auto placeholder = find("lb_account0");
    auto label = create<DigitLabel>(
        *total >= 0 ? "fonts/numbers_niuniu_account1.fnt" : "fonts/numbers_niuniu_account0.fnt",
        covertToString(*total));
    // The anchor and position have to be copied before the placeholder is removed. The new label
    // then takes over its name, so a search for lb_account0 finds the label.
    label->setAnchor(placeholder->anchor());
    label->setPosition(placeholder->position());
    label->setScale(TOTAL_SCALE);
    placeholder->removeFromParent();
    root->addChild(std::move(label), ABOVE_ALL)->setName("lb_account0");
  }
  // Four steps of 0.1 s that overshoot, undershoot and settle at the normal size.
  root->runAction(act::sequence(act::scaleTo(0.1, 1.1), act::scaleTo(0.1, 0.95),
                                act::scaleTo(0.1, 1.02), act::scaleTo(0.1, 1)));
  animate();
}

NiuNiu_WinController::NiuNiu_WinController(std::int64_t coin, Json subTotal)
    : NiuNiuResultController("csb_nn_win.csb", coin, std::move(subTotal), true) {}

void NiuNiu_WinController::animate() {
  using namespace act;
  // The two lights turn against each other, one full turn in 8 s.
  find("sp_light1")->runAction(forever(rotateBy(8, 360)));
  find("sp_light2")->runAction(forever(rotateBy(8, -360)));
  const auto light1 = find("sp_bg_light1");
  light1->setScale(0.6F);
  light1->setOpacity(0);
  // Growing takes 1.0 s and fading 1.1 s side by side, so the light has vanished by the end and
  // needs no removal.
  light1->runAction(
      spawn(sequence(scaleTo(0.4, 1.04), scaleTo(0.6, 8)), sequence(fadeIn(0.5), fadeOut(0.6))));
  const auto light2 = find("sp_bg_light2");
  light2->setOpacity(0);
  light2->runAction(sequence(delay(0.2), spawn(sequence(scaleTo(0.3, 3), scaleTo(0.5, 18)),
                                               sequence(fadeIn(0.5), fadeOut(0.6)))));
}

NiuNiu_TiedController::NiuNiu_TiedController(std::int64_t coin, Json subTotal)
    : NiuNiuResultController("csb_nn_tied.csb", coin, std::move(subTotal), true) {}

NiuNiu_LoseController::NiuNiu_LoseController(std::int64_t coin, Json subTotal)
    : NiuNiuResultController("csb_nn_lose.csb", coin, std::move(subTotal), false) {}

void NiuNiu_LoseController::animate() {
  using namespace act;
  // Each cloud returns to its start, after 2 s and 2.4 s, so the two do not move in step.
  find("sp_cloud1")->runAction(forever(sequence(moveBy(1, {10, 0}), moveBy(1, {-10, 0}))));
  find("sp_cloud2")->runAction(forever(sequence(moveBy(1.2, {-10, 0}), moveBy(1.2, {10, 0}))));
}

}  // namespace vorla::niuniu
