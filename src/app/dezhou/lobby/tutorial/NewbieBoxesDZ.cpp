/*
 * Offers a beginner a tutorial hand and then leads through it in six steps. NewbieGuideTipDZ makes
 * the offer and notes in storage that it was closed once. NewbieGuideBoxDZ shows the lessons:
 * OnNextClick advances the step, tells the delegate and locks Next for a set time, after which
 * ShowDemo fills either the phone's buttons or the TV's pad from a fixed record. A confirming
 * press on the phone's buttons goes back through Next, so there is one path from step to step.
 */
#include "app/dezhou/lobby/tutorial/NewbieBoxesDZ.h"

#include <array>

#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/table/views/ButtonGroupDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieGuideDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {
namespace {

constexpr const char* NEWBIE_FLAG = "dz_hall_newbee";
constexpr int GREYED = 128;

bool OnPhone() {
  return G_Settings->DEVICE_MODEL == DeviceModel::Mobile;
}

// The six lessons, the same story on both; only what to press differs.
constexpr std::array<const char*, 6> LESSONS{
    "每人发两张底牌，只有自己能看到；桌上分三次发出五张公共牌，大家都能看到。"
    "用底牌和公共牌组成最大的五张牌，大的一方赢。右边是牌型从大到小的排列。",
    "D是庄家的标记，庄家左边的玩家先下注：Lark下小盲注，Finch下大盲注。每一局都要下盲注，"
    "盲注随每一局向下轮转。建议跟注，看看后面的牌。",
    "新一轮下注开始了：Lark和Finch都让牌了，你也让牌吧。",
    "荷官发出了一张A，你现在有两对：A和K。Lark下注50，Finch弃牌了。建议跟注。",
    "每一轮下注后，筹码都会收进底池。第五张又是A，你拿到了这一局最大的牌：A和K的葫芦。"
    "Lark加注500，建议全部押上！",
    "Lark也全下了。摊牌时，Lark的两对输给了你的葫芦，你赢了！你已经学会了基本玩法，"
    "快去牌桌上一展身手吧。教学中的一切都不会保存。",
};
constexpr std::array<const char*, 6> TV_PRESS{
    "", "（按OK键跟注）", "（按OK键让牌）", "（按OK键跟注）", "（按OK键全下）", "（按OK键离开）"};
constexpr std::array<const char*, 6> PHONE_PRESS{"",
                                                 "（按箭头所指点击跟注）",
                                                 "（按箭头所指点击让牌）",
                                                 "（按箭头所指点击跟注）",
                                                 "（按箭头所指点击全下）",
                                                 "（点击关闭按钮离开）"};

DemoRecordDZ Demo(char which) {
  // The third argument lands in is_enabled, yet true means greyed: MobileKeyShow dims and disables
  // a call, raise or fold whose is_enabled is set.
  const auto b = [](bool shown, Chips num, bool greyed) {
    return DemoButtonDZ{.is_visible = shown, .num = num, .is_enabled = greyed};
  };
  switch (which) {
    case 'A':
      return {b(true, 10, false), b(true, 10, true), b(true, 1000, true), b(false, 0, true),
              b(true, -1, true)};
    case 'B':
      return {b(false, 0, true), b(true, 10, true), b(false, 990, true), b(true, 0, false),
              b(true, -1, true)};
    case 'C':
      return {b(true, 50, false), b(true, 50, true), b(true, 990, true), b(false, 0, true),
              b(true, -1, true)};
    default:
      return {b(false, 500, true), b(true, 500, true), b(true, 940, false), b(false, 0, true),
              b(true, -1, true)};
  }
}

}  // namespace

// The offer

void NewbieGuideTipDZ::OnCreate() {
  _layout = AddLayout("dezhou/csb_dz_newbie_tip.csb");
  _sel = _layout->find("Sprite_sel");
  auto start = AddButton(*_layout, "Button_newbie", [this] { OnNewbieClick(); });
  auto close = AddButton(*_layout, "Button_close", [this] { OnCloseClick(); });
  LinkRow({start, close}, Wrap::Around);
  _layout->find<Widget>("Button_back")->onClick([this] { Close(); });
  OnHighlightButton(start);
}

void NewbieGuideTipDZ::OnHighlightButton(const Handle<Widget>& control) {
  if (control) _sel->setX(control->position().x);
}

void NewbieGuideTipDZ::OnNewbieClick() {
  OnHighlightButton(_layout->find<Widget>("Button_newbie"));
  OpenBox(BoxesDZ::NewbieGuideDZ);
  Close();
}

void NewbieGuideTipDZ::OnCloseClick() {
  OnHighlightButton(_layout->find<Widget>("Button_close"));
  Close();
}

// The flag is written and flushed only while it still reads 0, so later closings cost no write.
void NewbieGuideTipDZ::OnClose() {
  if (G_Storage->getInteger(NEWBIE_FLAG, 0) == 0) {
    G_Storage->setInteger(NEWBIE_FLAG, 1);
    G_Storage->flush();
  }
}

// The overlay

void NewbieGuideBoxDZ::OnCreate() {
  _layout = AddLayout("dezhou/csb_dz_newbie.csb");
  _next = _layout->find<Widget>("Button_next");
  _close = _layout->find<Widget>("Button_close");
  _next->onClick([this] { OnNextClick(); });
  _close->onClick([this] { OnCloseClick(); });
  _pad = _layout->find("Sprite_bg");
  _pad->setVisible(false);
  // Kept before ResetTypeTextPos first moves the text, as every later place is worked out from it.
  _typeY = _pad->find("Text_type")->position().y;
  _layout->find("Sprite_paixing")->setVisible(false);
  _layout->find<Widget>("Button_m_call")->onClick([this] { OnMCallClick(); });
  _layout->find<Widget>("Button_m_raise")->onClick([this] { OnMRaiseClick(); });
  _layout->find<Widget>("Button_m_fold")->onClick([] {});
  HideMobileOperation();
  if (OnPhone()) {
    for (const auto& button : {_next, _close}) {
      button->find("Sprite_arrow")->setVisible(false);
      auto text = button->find("Text_btn");
      text->setX(text->position().x - 20);
    }
    auto arrow = CreateCSBNodeWithAnimation("dezhou/csb_dz_helparrow.csb", Playback::Loop);
    const auto call = _layout->find("Button_m_call");
    arrow->setPosition(call->position() + Vec2{0, 70});
    arrow->setVisible(false);
    // The arrow shares the call button's parent, so ShowDemo can copy that button's x straight
    // into it; on TV _arrow stays empty.
    _arrow = call->parent()->addChild(std::move(arrow), 10);
  }
}

void NewbieGuideBoxDZ::SetContent() {
  // Step 1 reads entry 0 and steps past 6 read the last. The step must be at least 1, or the
  // unsigned index would wrap.
  const std::size_t n = static_cast<std::size_t>(std::min(_newbieSteps, 6) - 1);
  _layout->find<Label>("Text_content")
      ->setText(std::string(LESSONS[n]) + (OnPhone() ? PHONE_PRESS[n] : TV_PRESS[n]));
}

void NewbieGuideBoxDZ::LockNextBtn() {
  _lock = true;
  _next->setVisible(false);
}

void NewbieGuideBoxDZ::UnLockNextBtn() {
  _lock = false;
  _next->setVisible(true);
}

// Moves to the next lesson: clears what the last one showed, tells the delegate from step 2 on,
// then sets the new text and schedules the buttons. Next stays hidden until the wait is over. Step
// 7 has no lesson and closes the box.
void NewbieGuideBoxDZ::OnNextClick() {
  ++_newbieSteps;
  _layout->find("Sprite_paixing")->setVisible(false);
  _pad->setVisible(false);
  HideMobileOperation();
  if (_arrow) _arrow->setVisible(false);
  // The lock is read before LockNextBtn sets it again; the other order would keep the delegate
  // from hearing of any step.
  if (_newbieSteps >= 2 && !_lock && _delegate) _delegate->NewbieGuideSteps(_newbieSteps);
  struct Plan {
    Seconds wait;
    char demo;
  };
  // One entry a step: the seconds to wait, then the demo to show, where 0 means none. Step 2 waits
  // 2 seconds and shows 'A'.
  static constexpr std::array<Plan, 6> PLANS{
      {{0.5, 0}, {2, 'A'}, {7.5, 'B'}, {4.5, 'C'}, {3.7, 'D'}, {10, 0}}};
  if (_newbieSteps >= 7) {
    OnCloseClick();
    return;
  }
  const Plan plan = PLANS[static_cast<std::size_t>(_newbieSteps - 1)];
  LockNextBtn();
  SetContent();
  if (_newbieSteps == 1) _layout->find("Sprite_paixing")->setVisible(true);
  after(plan.wait, [this, plan] {
    if (plan.demo != 0) ShowDemo(plan.demo);
    // On a phone the last lesson leaves Next hidden and locked; the close button ends it.
    if (_newbieSteps == 6 && OnPhone()) return;
    UnLockNextBtn();
  });
}

void NewbieGuideBoxDZ::ShowDemo(char demo) {
  const DemoRecordDZ record = Demo(demo);
  if (OnPhone()) {
    MobileKeyShow(record);
    if (_arrow) {
      // In 'D' the all-in sits on the raise button, so the arrow points there.
      const auto target = _layout->find(demo == 'D' ? "Button_m_raise" : "Button_m_call");
      _arrow->setX(target->position().x);
      _arrow->setVisible(true);
    }
  } else {
    _pad->setVisible(true);
    TVKeyShow(record);
  }
}

// Switches pad buttons on but none off, and lets later blocks overwrite the labels: a check wins
// over the others, and an all-in beside a call keeps the call's amount and word.
void NewbieGuideBoxDZ::TVKeyShow(const DemoRecordDZ& record) {
  const auto enable = [this](const char* name) {
    auto button = _pad->find<Widget>(name);
    button->setEnabled(true);
    button->setOpacity(OPAQUE);
  };
  auto& chip = *_pad->find<Label>("Text_chip");
  auto& type = *_pad->find<Label>("Text_type");
  auto& title = *_pad->find<Label>("Button_right/caption");
  if (record.call.is_visible) {
    enable("Button_center");
    enable("Button_right");
    chip.setText(std::to_string(record.call.num));
    type.setText("跟注");
    title.setText("跟注");
    ResetTypeTextPos();
  }
  if (record.raise.is_visible) enable("Button_up");
  if (record.allin.is_visible) {
    enable("Button_center");
    const DemoButtonDZ& shown = record.call.is_visible ? record.call : record.allin;
    chip.setText(std::to_string(shown.num));
    type.setText(record.call.is_visible ? "跟注" : "ALLIN");
    ResetTypeTextPos();
  }
  if (record.check.is_visible) {
    enable("Button_right");
    enable("Button_center");
    chip.setText("");
    type.setText("让牌");
    title.setText("让牌");
    ResetTypeTextPos();
  }
  if (record.fold.is_visible) enable("Button_left");
}

void NewbieGuideBoxDZ::ResetTypeTextPos() {
  // The amount is read back from the label, so the chip text must be set before this is called.
  // Without an amount the word moves by 16.
  const std::string& chip = _pad->find<Label>("Text_chip")->text();
  const bool amount = !chip.empty() && chip != "0";
  _pad->find("Text_type")->setY(amount ? _typeY : _typeY + 16);
}

// Undoes the greying of the lesson before, since opacity and the enabled state stay on the button.
void NewbieGuideBoxDZ::ShowMobileOperation() {
  for (const char* name : {"Button_m_call", "Button_m_raise", "Button_m_fold"}) {
    auto button = _layout->find<Widget>(name);
    button->setVisible(true);
    button->setOpacity(OPAQUE);
    button->setEnabled(true);
  }
}

void NewbieGuideBoxDZ::HideMobileOperation() {
  for (const char* name : {"Button_m_call", "Button_m_raise", "Button_m_fold"}) {
    _layout->find(name)->setVisible(false);
  }
}

// Starts from three fresh buttons and then adjusts them block by block; the order matters, as the
// all-in and check blocks undo or replace what the call and raise blocks set.
void NewbieGuideBoxDZ::MobileKeyShow(const DemoRecordDZ& record) {
  ShowMobileOperation();
  _allinChips = record.allin.num;
  _callChips = record.call.num;
  _raiseChips = record.raise.num;
  auto call = _layout->find<Widget>("Button_m_call");
  auto raise = _layout->find<Widget>("Button_m_raise");
  const auto grey = [](const Handle<Widget>& button) {
    button->setOpacity(GREYED);
    button->setEnabled(false);
  };
  // Shows the one named part and hides the others in the list; a part left out keeps its state,
  // which is why AtlasLabel_call is switched on by hand.
  const auto face = [](const Handle<Widget>& button, const char* shown,
                       std::initializer_list<const char*> parts) {
    for (const char* part : parts)
      button->find(part)->setVisible(std::string(part) == shown);
  };
  if (record.call.is_visible) {
    face(call, "Sprite_call", {"Sprite_check", "Sprite_call"});
    call->find("AtlasLabel_call")->setVisible(true);
    call->find<Label>("AtlasLabel_call")->setText(std::to_string(_callChips));
  }
  if (record.call.is_enabled) grey(call);
  if (record.raise.is_visible) {
    // With 1000 chips, a call of 10 and a raise step of 10, 1000 > 20 leaves room for a raise to
    // 20; with 940, 500 and 500 the test fails and the button turns to all-in.
    const bool room = _allinChips > _raiseChips + _callChips;
    face(raise, room ? "Sprite_raise" : "Sprite_allin",
         {"Sprite_raise", "Sprite_allin", "AtlasLabel_raise"});
    raise->find<Label>("AtlasLabel_raise")
        ->setText(std::to_string(room ? _raiseChips + _callChips : _allinChips));
  }
  if (record.raise.is_enabled) grey(raise);
  // Without a call the raise button is the way to go all in, so its greying is undone and the call
  // button is dimmed instead.
  if (record.allin.is_visible && !record.call.is_visible) {
    raise->setOpacity(OPAQUE);
    raise->setEnabled(true);
    face(raise, "Sprite_allin", {"Sprite_raise", "Sprite_allin", "AtlasLabel_raise"});
    face(call, "Sprite_check", {"Sprite_check", "Sprite_call", "AtlasLabel_call"});
    grey(call);
  }
  if (record.check.is_visible) {
    face(call, "Sprite_check", {"Sprite_check", "Sprite_call", "AtlasLabel_call"});
    if (!record.check.is_enabled) {
      call->setOpacity(OPAQUE);
      call->setEnabled(true);
    }
  }
  if (record.fold.is_enabled) grey(_layout->find<Widget>("Button_m_fold"));
  // Comes last, because LayOutGroup measures the visible parts with their final texts.
  for (const auto& button : {call, raise})
    LayOutGroup(*button->find("group"), button->size().width);
}

void NewbieGuideBoxDZ::OnMCallClick() {
  auto call = _layout->find("Button_m_call");
  if (call->find("Sprite_check")->isVisible() || call->find("AtlasLabel_call")->isVisible()) {
    OnKeypadConfirm();
  }
}

void NewbieGuideBoxDZ::OnMRaiseClick() {
  auto raise = _layout->find("Button_m_raise");
  if (raise->find("Sprite_allin")->isVisible() || raise->find("AtlasLabel_raise")->isVisible()) {
    OnKeypadConfirm();
  }
}

void NewbieGuideBoxDZ::OnKeypadBack() {
  TouchTrigger::triggerTouchWithDelay(*_close);
}

void NewbieGuideBoxDZ::OnKeypadConfirm() {
  TouchTrigger::triggerTouchWithDelay(*_next);
  // Hiding the three buttons at once keeps a second tap from confirming the same lesson again.
  HideMobileOperation();
}

void NewbieGuideBoxDZ::OnCloseClick() {
  if (_delegate) _delegate->Close();
  Close();
}

}  // namespace vorla::dz
