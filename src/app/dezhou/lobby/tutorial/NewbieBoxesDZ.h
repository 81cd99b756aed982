#pragma once

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {
class Label;
class Widget;
}  // namespace vorla

namespace vorla::dz {

/// A demonstration of one action control: `is_enabled` true shows it greyed and inactive.
struct DemoButtonDZ {
  bool is_visible = false;
  Chips num = 0;
  bool is_enabled = true;
};

struct DemoRecordDZ {
  DemoButtonDZ call;
  DemoButtonDZ raise;
  DemoButtonDZ allin;
  DemoButtonDZ check;
  DemoButtonDZ fold;
};

/// The first-time offer of the tutorial. However it closes, it is not offered again.
class NewbieGuideTipDZ : public VorlaMsgBox {
public:
  void OnNewbieClick();
  void OnCloseClick();

protected:
  void OnCreate() override;
  void OnClose() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  Handle<Node> _layout;
  Handle<Node> _sel;
};

/// The tutorial's lessons over its table, with a demonstration of the controls to use.
class NewbieGuideBoxDZ : public VorlaMsgBox {
public:
  explicit NewbieGuideBoxDZ(Handle<NewbieGuideDZ> table) : _delegate(std::move(table)) {}

  void OnNextClick();
  void OnCloseClick();
  int Step() const { return _newbieSteps; }

protected:
  void OnCreate() override;
  bool IsShowAnimation() const override { return false; }
  bool IsBackMask() const override { return false; }
  void OnKeypadBack() override;
  void OnKeypadConfirm() override;
  void OnKeypadMenu() override {}
  void OnKeypadLeft() override {}
  void OnKeypadRight() override {}
  void OnKeypadUp() override {}
  void OnKeypadDown() override {}

private:
  void SetContent();
  void LockNextBtn();
  void UnLockNextBtn();
  void TVKeyShow(const DemoRecordDZ& record);
  void MobileKeyShow(const DemoRecordDZ& record);
  void ShowMobileOperation();
  void HideMobileOperation();
  void ResetTypeTextPos();
  void ShowDemo(char demo);
  void OnMCallClick();
  void OnMRaiseClick();

  Handle<NewbieGuideDZ> _delegate;
  int _newbieSteps = 0;
  bool _lock = false;
  Chips _callChips = 0;
  Chips _raiseChips = 0;
  Chips _allinChips = 0;
  Handle<Node> _layout;
  Handle<Widget> _next;
  Handle<Widget> _close;
  Handle<Node> _pad;
  Handle<Node> _arrow;
  float _typeY = 0;
};

}  // namespace vorla::dz
