#pragma once

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// The quick-talk picker: seven phrases, one said to the table, and the picker closes.
class PokerTalkController : public Popup {
public:
  static constexpr int ROWS = 7;

  PokerTalkController() : Popup("ccb/PokerTalk") {}

  void init();
  void talkContent(int row);
  int selectedIndex() const { return selectedIndex_; }

protected:
  void OnCreate() override;
  void onEnter() override;

  bool onKeypadUp() override;
  bool onKeypadDown() override;
  bool onKeypadLeft() override { return true; }
  bool onKeypadRight() override { return true; }
  bool onKeypadBack() override;
  bool onKeypadConfirm() override;
  bool onVoiceInput(std::string_view word) override;

private:
  void select(int row);

  int selectedIndex_ = 1;
};

}  // namespace vorla::ddz
