/*
 * Has a WebPeer serve made PNGs and looks at the sprite that asked for them: it takes the size of
 * a fetched picture, or goes on showing its placeholder. A new sprite is made for a fetch, so a
 * picture that was kept shows as a request the peer did not get.
 */
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/Bitmap.h"
#include "engine/storage/FileSystem.h"
#include "peers/WebPeer.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

constexpr std::string_view PLACEHOLDER = "kit/coin.png";

class WebPicture : public NetworkTest {
protected:
  WebPicture() { peers.push_back(&web); }

  std::string png(int width, int height) const {
    const std::string path = writable.path() + "/made.png";
    Bitmap(width, height, Pixel::of(WHITE, OPAQUE)).savePng(path);
    return readFile(path).value();
  }

  Handle<Sprite> fetch(const std::string& path) {
    const auto sprite = scene->add<Sprite>(PLACEHOLDER);
    sprite->setWebPicture(web.url(path));
    run();
    return sprite;
  }

  WebPeer web;
};

TEST_F(WebPicture, APictureIsFetchedOnceAndKeptUnderItsWholeAddress) {
  web.answer("/a/head/0", {.body = png(30, 20)});
  web.answer("/b/head/0", {.body = png(50, 40)});
  EXPECT_EQ(fetch("/a/head/0")->size(), (Size{30, 20}));
  EXPECT_EQ(fetch("/b/head/0")->size(), (Size{50, 40}));
  // The third fetch repeats the first address, so two requests in all mean it was kept. Both paths
  // end alike: a key made from that end would give the second sprite 30 by 20.
  EXPECT_EQ(fetch("/a/head/0")->size(), (Size{30, 20}));
  EXPECT_EQ(web.requests().size(), 2U);
}

TEST_F(WebPicture, ThePlaceholderStaysForWhatIsNotUsableAndNothingIsKept) {
  const std::string good = png(64, 64);
  const WebAnswer answers[] = {
      {.status = 404, .body = good},
      {.body = "<html>"},
      {.body = good.substr(0, good.size() / 2)},
      {.body = png(5000, 1)},
      {.body = png(2100, 2100)},
      {.body = good + std::string(5 << 20, '\0')},
  };
  for (const WebAnswer& answer : answers) {
    web.answer("/picture", answer);
    EXPECT_EQ(fetch("/picture")->picture(), PLACEHOLDER);
  }
  // The answers share one address, so a refused body that was kept would leave the count short.
  EXPECT_EQ(web.requests().size(), std::size(answers));
}

}  // namespace
}  // namespace vorla::test
