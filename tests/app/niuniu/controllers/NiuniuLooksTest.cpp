/*
 * Checks how the table screen looks on both kinds of device: parts kept inside the safe area, area
 * names with enough contrast, and a tip box that can be dismissed. Each case goes in through
 * TableDriver and branches on settings.IsTv() where the two devices differ.
 */
#include <fmt/format.h>

#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/TableDriver.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "engine/render/text/Label.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace nn;
using NiuniuLooks = DeviceTest;
VORLA_ON_BOTH_DEVICES(NiuniuLooks);

TEST_P(NiuniuLooks, TheTableKeepsToTheSafeAreaAndReadsClearly) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);

  std::vector<std::string> parts{"sp_banker_bg", "sp_bankerhead", "sp_buttom", "sp_myhead"};
  for (const char* part :
       settings.IsTv() ? std::vector{"sp_op_tip"} : std::vector{"p_top1", "p_top2", "p_amount"}) {
    parts.emplace_back(part);
  }
  for (const auto& part : parts) {
    EXPECT_TRUE(insideSafeArea(part));
  }
  // The comparison is with a label's whole text, so the character may still appear inside a longer
  // one.
  for (const auto& label : allShowing<Label>()) {
    EXPECT_NE(label->text(), "庄") << "a lone 庄 beside the banker's panel";
  }
  // The areas' names are large text, which must stand at 3:1 at least against the felt.
  for (int area = 1; area <= 4; ++area) {
    EXPECT_GE(contrastOf(fmt::format("tb_area{}", area)), 3.0) << area;
  }
}

TEST_P(NiuniuLooks, ATipHasItsTitleAndACloseButtonThatActsAsBack) {
  TableDriver driver(*this);
  driver.enter();
  if (settings.IsTv()) {
    press(KeyName::Back);
  } else {
    tap("btn_menu_base");
    tap("btn_menu_exit");
  }
  ASSERT_TRUE(onTop(NNBox::TIP));
  EXPECT_TRUE(shows("提示"));
  EXPECT_TRUE(insideSafeArea("btn_close"));
  tap("btn_close");
  EXPECT_FALSE(onTop(NNBox::TIP));
  // Closing the tip counts as declining: no exit request has reached the server and the table is
  // still open.
  EXPECT_TRUE(driver.sent(NNCommand::NiuNiu_Exit).empty());
  EXPECT_TRUE(driver.controller());
}

}  // namespace
}  // namespace vorla::test
