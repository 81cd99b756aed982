#pragma once

#include <string_view>

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

class ScrollView;

/// Customer service and common questions. Up and Down scroll the questions, whichever tab shows.
class VorlaMsgBoxHelp : public TabBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_help.csb", "csb_vl_service.csb",
                                                 "csb_vl_question.csb"};

protected:
  void OnCreate() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;

private:
  Handle<ScrollView> _questions;
};

}  // namespace vorla
