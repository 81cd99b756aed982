/*
 * Pages through the introduction for newcomers with its own quiet music, either step by step or
 * skipped at once. Both ways must end in the lobby with no box left, and skipping must also bring
 * back the volume and the other music.
 */
#include "engine/audio/Audio.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using testing::IsSupersetOf;

class Introduction : public DeviceTest {
protected:
  void SetUp() override {
    enterLobby();
    OpenBox(MB_GAME_INTRODUCE);
    advance(1);
  }

  void goOn() { settings.IsTv() ? press(KeyName::Right, 0.6) : tap("Button_right", 0.6); }

  static bool isOnPage(int page) {
    // The page whose left edge meets that of the screen is the current one; a page still sliding
    // is not.
    return std::abs(showing("Sprite_welcome_" + std::to_string(page))->worldBox().left()) < 1;
  }
};
VORLA_ON_BOTH_DEVICES(Introduction);

TEST_P(Introduction, PagesLeadToTheLobbyOnceTheyTakeInput) {
  // Too early for input: neither of the ways forward or back may move the first page.
  goOn();
  press({KeyName::Back, KeyName::Left});
  EXPECT_TRUE(isOnPage(1));
  advance(2);
  EXPECT_EQ(G_Audio->musicVolume(), 1);
  EXPECT_FALSE(showing("Button_left"));
  picture("introduction");

  goOn();
  goOn();
  EXPECT_TRUE(isOnPage(3));
  settings.IsTv() ? press(KeyName::Left, 0.6) : tap("Button_left", 0.6);
  EXPECT_TRUE(isOnPage(2));
  // From page 2 the first step leads to page 3 and the second to page 4, the last before the end
  // box.
  goOn();
  goOn();

  const auto leave = [this] { settings.IsTv() ? press(KeyName::Menu) : tapAt({960, 540}); };
  leave();
  EXPECT_TRUE(onTop(MB_GAME_INTRODUCE_END));
  advance(1.4);
  picture("introduction_end");
  leave();
  EXPECT_EQ(boxCount(), 0);
  // The host may get other reports too; these four, one for each page, must be among them.
  EXPECT_THAT(host().reports, IsSupersetOf({"event newbee_1", "event newbee_2", "event newbee_3",
                                            "event newbee_4"}));
}

TEST_P(Introduction, OkSkipsAtOnceAndRestoresTheVolume) {
  EXPECT_EQ(G_Audio->music(), "vl_newbee.mp3");
  EXPECT_NEAR(G_Audio->musicVolume(), 0.3, 0.02);
  press(KeyName::Ok);
  EXPECT_EQ(boxCount(), 0);
  EXPECT_EQ(G_Audio->musicVolume(), 1);
  EXPECT_NE(G_Audio->music(), "vl_newbee.mp3");
}

}  // namespace
}  // namespace vorla::test
