#pragma once

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

class ScrollView;

/// Customer service and common questions. Up and Down scroll the questions, whichever tab shows.
class VorlaMsgBoxHelp : public TabBox {
protected:
  void OnCreate() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;

private:
  Handle<ScrollView> _questions;
};

}  // namespace vorla
