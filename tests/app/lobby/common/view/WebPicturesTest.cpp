/*
 * Checks which picture a head or an item ends up with when names come from outside. A local web
 * server answers for one head picture, so the tests can serve, miss or delay it and then read the
 * sprite's picture.
 */
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/ItemPicture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSystem.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

class WebPictures : public HallTest {
protected:
  void SetUp() override {
    enterLobby();
    web.answer("/a/head.png", {.body = G_Files->read("kit/coin.png").value()});
    sprite = G_Director->runningScene()->add<Sprite>();
  }

  Handle<Sprite> sprite;
};

TEST_F(WebPictures, AHeadIsANumberAWebAddressOrTheFallback) {
  // The fallback is checked like the picture itself: with ../x as the fallback, head 1 is shown.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"29", "45", "headpic/vl_headpic29.png"},
      {"999", "45", "headpic/vl_headpic45.png"},
      {"../../kit/coin", "../x", "headpic/vl_headpic1.png"},
      {"file:///etc/passwd", "2", "headpic/vl_headpic2.png"},
      {web.url("/a/missing.png"), "3", "headpic/vl_headpic3.png"},
      {web.url("/a/head.png"), "4", web.url("/a/head.png")}};
  for (const auto& [picture, fallback, shown] : cases) {
    ShowHeadPicture(*sprite, picture, fallback);
    advance();
    EXPECT_EQ(sprite->picture(), shown);
  }
}

TEST_F(WebPictures, ASlowHeadDoesNotReplaceALaterOne) {
  web.stall("/a/head.png");
  ShowHeadPicture(*sprite, web.url("/a/head.png"), "4");
  advance();
  ShowHeadPicture(*sprite, "4");
  // The first answer arrives only now, after head 4 was asked for, and must be dropped.
  web.resume("/a/head.png");
  advance();
  EXPECT_EQ(sprite->picture(), "headpic/vl_headpic4.png");
}

TEST_F(WebPictures, AnItemsNameStaysBelowItsFolder) {
  // The slash between folders stays, while the blank and the question mark are escaped.
  EXPECT_EQ(ItemPictureAddress("new/a b?.png"), VorlaDefine::URL_PNG() + "new/a%20b%3F.png");
  for (const char* name : {"", "../secret", "a/../../b", "/root", "a\\b"}) {
    EXPECT_EQ(ItemPictureAddress(name), "") << name;
  }
}

}  // namespace
}  // namespace vorla::test
