#include <fstream>
#include <functional>
#include <span>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/text/Label.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

constexpr Size SQUARE{100, 100};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;  // it keeps what is freed for a while, to catch late uses
#else
constexpr bool SANITIZED = false;
#endif

/// What the process holds in memory; a texture's room goes once the driver lets go of it.
std::int64_t residentBytes() {
  std::ifstream status("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  status >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}
constexpr std::int64_t SQUARE_PIXELS = 100 * 100;

/// Every frame is drawn twice, only what changed and whole, and the two must agree.
struct Change {
  const char* what;
  std::function<void()> make;
  std::int64_t mostPixels;
};

/// Opaque within a clear margin of 10 texels, with corners cut from the opaque part: the inside
/// that it finds is as wide as that part, 100 by 54, and borders the margin on the left and right.
Bitmap clearCorneredPanel() {
  Bitmap panel(120, 80);
  for (int y = 10; y < 70; ++y) {
    for (int x = 10; x < 110; ++x) {
      const bool corner = (x < 30 || x >= 90) && (y < 13 || y >= 67);
      if (!corner) panel.at(x, y) = Pixel::of(BLUE, OPAQUE);
    }
  }
  return panel;
}

class Damage : public DrawingTest {
protected:
  Damage() {
    setUpSquareAndHalvesOverABackdrop();
    G_Display->checkEachFrame([this](const PixelRect& area) {
      differences.push_back(
          fmt::format("{}x{} at ({}, {})", area.width, area.height, area.x, area.y));
    });
    look();
  }

  std::int64_t drawnPixels() const { return G_Display->stats().drawnPixels; }

  /// Makes each change in turn: it draws as the whole window would, within its pixels, and draws
  /// something unless it may draw nothing.
  void expectEachDrawnWithin(std::span<const Change> changes) {
    for (const Change& change : changes) {
      change.make();
      look();
      EXPECT_THAT(differences, testing::IsEmpty()) << change.what;
      EXPECT_LE(drawnPixels(), change.mostPixels) << change.what;
      if (change.mostPixels > 0) {
        EXPECT_GT(drawnPixels(), 0) << change.what;
      }
      differences.clear();
    }
  }

  std::vector<std::string> differences;
};

TEST_F(Damage, EachChangeIsDrawnWhereItWasAndWhereItIsAndNowhereElse) {
  const auto back = place<ColorLayer>({300, 300}, RED, OPAQUE, SQUARE);
  const auto front = place<Sprite>({380, 380}, "blue.png");
  const auto glow = place<Sprite>({800, 300}, "halves.png");
  glow->setBlend(Blend::Additive);
  const auto label = place<Label>({1200, 500}, "斗地主");
  const auto group = place<Node>({600, 700});
  group->setSize({200, 100});
  group->setClipsChildren(true);
  const auto inner = group->add<ColorLayer>(GREEN, OPAQUE, SQUARE);
  const auto far = place<Sprite>({1700, 900}, "blue.png");
  look();

  const Change changes[] = {
      {"nothing", [] {}, 0},
      {"a move",
       [&] {
         front->setPosition({420, 380});
       },
       2 * SQUARE_PIXELS},
      {"the order of two that overlap", [&] { back->setZOrder(1); }, SQUARE_PIXELS},
      {"a tint", [&] { glow->setColor(GREEN); }, 42 * 22},
      {"a text", [&] { label->setText("金币赛"); }, 2 * 160 * 60},
      {"a child moved past its parent's clip",
       [&] {
         inner->setPosition({150, 0});
       },
       2 * SQUARE_PIXELS},
      {"a hidden group", [&] { group->setVisible(false); }, 202 * 102},
      {"two far apart at once",
       [&] {
         far->setOpacity(100);
         front->setRotation(30);
       },
       2 * SQUARE_PIXELS + 140 * 140 * 2},
      // The shapes that both frames end with are matched where they lie, so a copy of the top
      // one, hidden under the backdrop, is not taken for it.
      {"a copy of the top one beneath the backdrop",
       [&] {
         const auto copy = place<Sprite>(far->position(), "blue.png");
         copy->setOpacity(far->opacity());
         copy->setZOrder(-1);
       },
       0},
      {"a removal", [&] { far->removeFromParent(); }, SQUARE_PIXELS},
  };
  expectEachDrawnWithin(changes);
}

TEST_F(Damage, ThingsThatMoveInALineAreDrawnEachWhereItIsAndNotAsOneBlockRoundThemAll) {
  // Squares that overlap at their corners, every other one see-through, as chips that fly in a
  // stream: where two are drawn by themselves, their overlap is drawn twice and must look the same.
  std::vector<Handle<Sprite>> stream;
  for (int at = 0; at < 12; ++at) {
    stream.push_back(place<Sprite>(
        {300.0F + 60 * static_cast<float>(at), 200.0F + 60 * static_cast<float>(at)}, "blue.png"));
    stream.back()->setOpacity(at % 2 == 0 ? OPAQUE : 150);
  }
  look();
  for (int frame = 1; frame <= 3; ++frame) {
    for (const auto& square : stream) {
      square->setPosition(square->position() + Vec2{10, 0});
    }
    look();
    EXPECT_LE(drawnPixels(), 12 * 2 * SQUARE_PIXELS) << "a block round all would be 770 by 760";
  }
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, AShapeThatMovesIsDrawnAnewOverThePixelsThatItCoversAndNoWider) {
  const auto square = place<Sprite>({300, 300}, "blue.png");
  const auto veil = place<Sprite>({900, 300}, "halves.png");
  veil->setScale(3);
  veil->setOpacity(150);
  look();
  square->setPosition({600, 300});
  look();
  EXPECT_EQ(drawnPixels(), 2 * 100 * 100) << "where it was and where it is, on whole pixels";
  square->setPosition({600.5F, 300});
  look();
  EXPECT_EQ(drawnPixels(), 101 * 100) << "half a pixel on, over both";

  // Wherever its edges fall between pixels, nothing of it is left behind or missing.
  for (const float step : {0.25F, 0.5F, 0.75F, 0.1F}) {
    for (const float turn : {0.0F, 7.0F, 45.0F}) {
      for (const float scale : {0.37F, 1.0F, 1.3F}) {
        for (const auto& moving : {square, veil}) {
          const Vec2 at = moving->position();
          moving->setPosition({at.x > 1400 ? 300 + step : at.x + 40 + step, 300 - 4 * step});
          moving->setRotation(turn);
          moving->setScale(scale);
          look();
        }
      }
    }
  }
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, WhereTwoChangesOverlapWhatLiesThereIsDrawnOnce) {
  // Two squares that change, whose rectangles overlap too little to be drawn as one, and a pile
  // of see-through chips over their overlap.
  const auto first = place<Sprite>({200, 200}, "blue.png");
  const auto second = place<Sprite>({350, 350}, "blue.png");
  first->setScale(2);
  second->setScale(2);
  for (int chip = 0; chip < 20; ++chip) {
    place<Sprite>({275, 275}, "halves.png")->setOpacity(200);
  }
  look();
  for (const Color color : {GREEN, RED, GREEN}) {
    first->setColor(color);
    second->setColor(color);
    look();
    EXPECT_LE(G_Display->stats().shapesDrawn, 30) << "the pile once, not in both";
  }
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, APictureWithClearMarginsDrawsOnlyWhereItsPixelsShow) {
  // A patch of 20 by 10 in a corner of a clear picture of 100 by 60.
  Bitmap patched(100, 60);
  for (int y = 45; y < 55; ++y) {
    for (int x = 10; x < 30; ++x) {
      patched.at(x, y) = Pixel::of(x < 20 ? RED : GREEN, OPAQUE);
    }
  }
  provide("patched.png", patched);
  provide("clear.png", Bitmap(100, 60));
  const auto sprite = place<Sprite>({600, 400}, "patched.png");
  look();

  // With a texel for filtering; where the patch was and where it is lie so close that they are
  // drawn as one.
  constexpr std::int64_t PATCH_PIXELS = 22 * 12;
  constexpr std::int64_t PICTURE_PIXELS = 100 * 60;
  const Change changes[] = {
      {"a move",
       [&] {
         sprite->setPosition({610, 400});
       },
       2 * PATCH_PIXELS},
      {"a flip", [&] { sprite->setFlippedX(true); }, PICTURE_PIXELS / 4},
      {"an upturn", [&] { sprite->setFlippedY(true); }, PICTURE_PIXELS / 4},
      {"twice the size", [&] { sprite->setScale(2); }, PICTURE_PIXELS / 2},
      {"a turn, which draws all it covers", [&] { sprite->setRotation(30); }, 2 * 220 * 220},
      {"a clear picture",
       [&] {
         place<Sprite>({300, 300}, "clear.png");
       },
       0},
  };
  expectEachDrawnWithin(changes);
}

TEST_F(Damage, AChangeOfWindowOrALostPictureDrawsEverything) {
  const std::int64_t whole = G_Display->stats().windowPixels;
  look();
  EXPECT_EQ(drawnPixels(), 0);
  G_Display->forgetPicture();
  look();
  EXPECT_EQ(drawnPixels(), whole);
  G_Director->setWindowSize({960, 540});
  look();
  EXPECT_EQ(drawnPixels(), 960 * 540);
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, AWholeWindowIsDrawnInOnePieceRoundPanelsThatHideLittleOfIt) {
  provide("wide.png", Bitmap(1920, 1080, Pixel::of(RED, OPAQUE)));
  provide("veil.png", Bitmap(100, 100, Pixel::of(GREEN, 128)));
  place<Sprite>({960, 540}, "wide.png");
  place<Sprite>({960, 540}, "veil.png")->setScale(20);
  place<Sprite>({300, 300}, "blue.png")->setScale(2);
  place<Sprite>({960, 1000}, "blue.png")->setScale({9, 0.3F});
  look();
  G_Display->forgetPicture();
  look();
  // Parted round the panel and the strip, and its pieces round them again, it drew 16 shapes in
  // its pieces to fill 3 % fewer pixels.
  const DrawStats stats = G_Display->stats();
  EXPECT_EQ(stats.drawnPixels, stats.windowPixels);
  EXPECT_EQ(stats.shapesDrawn, 4) << "each once";
  EXPECT_THAT(differences, testing::IsEmpty());
  EXPECT_EQ(colorAt({300, 300}), BLUE);
}

TEST_F(Damage, ShapesUnderAnOpaqueCoverStayUnseenAndItsRemovalShowsThemAgain) {
  const auto under = place<Sprite>({500, 500}, "halves.png");
  const auto beside = place<Sprite>({900, 500}, "halves.png");
  const auto cover = place<Sprite>({500, 500}, "blue.png");
  look();
  EXPECT_EQ(colorAt({500, 500}), BLUE);

  // What changes wholly under the cover draws nothing; what reaches out from under it, or moves
  // above it, draws.
  const Change changes[] = {
      {"a turn under the cover", [&] { under->setRotation(10); }, 0},
      {"a tint under the cover", [&] { under->setColor(GREEN); }, 0},
      {"one that goes under the cover",
       [&] {
         beside->setPosition({500, 500});
       },
       42 * 22},
      {"a move out from under it",
       [&] {
         under->setPosition({560, 500});
       },
       2 * 42 * 22},
      {"one that comes over the cover", [&] { under->setZOrder(1); }, SQUARE_PIXELS},
  };
  expectEachDrawnWithin(changes);
  cover->removeFromParent();
  look();
  EXPECT_EQ(colorAt({485, 500}), RED);
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, APanelWithClearCornersAndMarginsHidesWhatChangesUnderItsOpaqueInsideOnly) {
  provide("panel.png", clearCorneredPanel());
  provide("dot.png", Bitmap(2, 2, Pixel::of(GREEN, OPAQUE)));
  const auto under = place<Sprite>({500, 500}, "halves.png");
  // Twice the size, the panel's opaque part begins at x = 400, where filtering still mixes in the
  // clear margin: this dot there shows through it.
  const auto dot = place<Sprite>({401, 500}, "dot.png");
  const auto cover = place<Sprite>({500, 500}, "panel.png");
  look();
  EXPECT_EQ(colorAt({500, 500}), BLUE);

  // With a texel round each for filtering, drawn over the backdrop and beneath the panel.
  constexpr std::int64_t UNDER_PIXELS = 3 * 42 * 22;
  constexpr std::int64_t DOT_PIXELS = 4 * 4 * 4;
  constexpr std::int64_t SCALED_PIXELS = 240 * 160;
  int tints = 0;
  const auto retint = [&] { under->setColor(++tints % 2 == 0 ? GREEN : RED); };
  const Change changes[] = {
      {"a tint under its inside", retint, 0},
      {"a move out to its margin",
       [&] {
         under->setPosition({450, 500});
       },
       2 * UNDER_PIXELS},
      {"a move back under its inside",
       [&] {
         under->setPosition({500, 500});
       },
       2 * UNDER_PIXELS},
      {"the panel twice the size", [&] { cover->setScale(2); }, SCALED_PIXELS},
      {"a tint under its inside, scaled and filtered", retint, 0},
      {"a tint where filtering mixes in its margin", [&] { dot->setColor(RED); }, DOT_PIXELS},
      {"the panel at a fraction of a pixel",
       [&] {
         cover->setPosition({500.4F, 500.3F});
       },
       SCALED_PIXELS + 2 * 242 * 162},
      {"a tint under it there", retint, 0},
      {"the panel turned", [&] { cover->setRotation(10); }, 2 * 300 * 300},
      {"a tint under it turned", retint, UNDER_PIXELS},
      {"the panel upright but see-through",
       [&] {
         cover->setRotation(0);
         cover->setOpacity(OPAQUE - 1);
       },
       2 * 300 * 300},
      {"a tint under it see-through", retint, UNDER_PIXELS},
  };
  expectEachDrawnWithin(changes);
}

/// A sheet of a card 200 by 280, opaque within clear corners of 6 texels, and a pip.
Bitmap cardSheet() {
  Bitmap sheet(512, 512);
  for (int y = 0; y < 280; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool corner = (x < 6 || x >= 194) && (y < 6 || y >= 274);
      if (!corner) sheet.at(x, y) = Pixel::of(WHITE, OPAQUE);
    }
  }
  for (int y = 0; y < 20; ++y) {
    for (int x = 300; x < 320; ++x) {
      sheet.at(x, y) = Pixel::of(WHITE, OPAQUE);
    }
  }
  return sheet;
}

TEST_F(Damage, CardsOfASheetFannedOutFillEachPixelOnceAndHideWhatChangesBeneathThem) {
  provide("cards.png", cardSheet());
  provide("cards.plist", R"({"texture":"cards.png",
                             "frames":{"card.png":[0,0,200,280],"pip.png":[300,0,20,20]}})");
  G_Pictures->addSheet("cards.plist");
  // Each card's pip lies under the next card, as the big suit of a hand's cards does.
  constexpr Color TINTS[] = {RED, GREEN, BLUE, Color::hex(0xFFFF00), Color::hex(0x00FFFF)};
  const auto hand = place<Node>({500, 500});
  std::vector<Handle<Sprite>> pips;
  for (int at = 0; at < 5; ++at) {
    const auto card = hand->add<Sprite>("#card.png");
    card->setPosition({80.0F * static_cast<float>(at), 0});
    card->setColor(TINTS[at]);
    pips.push_back(card->add<Sprite>("#pip.png"));
    pips.back()->setPosition({110, 140});
  }
  look();
  EXPECT_EQ(colorAt({405, 500}), RED);
  EXPECT_EQ(colorAt({481, 639}), RED) << "through the next card's clear corner";
  EXPECT_EQ(colorAt({510, 500}), GREEN) << "over the first card's pip";

  const Change changes[] = {
      {"a tint of a pip under the next card", [&] { pips[0]->setColor(BLUE); }, 0},
      {"the hand moved",
       [&] {
         hand->setPosition({503, 500});
       },
       523 * 280},
  };
  expectEachDrawnWithin(changes);
  const DrawStats stats = G_Display->stats();
  EXPECT_LE(stats.filledPixels, stats.drawnPixels * 6 / 5)
      << "each pixel of the backdrop, the cards and the pips is filled about once";
  EXPECT_EQ(colorAt({484, 639}), RED);
  EXPECT_EQ(colorAt({513, 500}), GREEN);
}

// Cards too small for each to be worth drawing round by itself, spread out and piled up, as a deal
// spreads its backs: the part is drawn from the top card up where it hides all beneath, and the
// cards beneath are filled only round it.
TEST_F(Damage, ASpreadAndAPileOfSmallCardsFillTheCardsBeneathOnlyWhereTheyShow) {
  Bitmap sheet(128, 128);
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool corner = (x < 6 || x >= 74) && (y < 6 || y >= 104);
      if (!corner) sheet.at(x, y) = Pixel::of(WHITE, OPAQUE);
    }
  }
  provide("small.png", sheet);
  provide("small.plist", R"({"texture":"small.png","frames":{"card.png":[0,0,80,110]}})");
  G_Pictures->addSheet("small.plist");
  const auto spread = place<Node>({400, 400});
  std::vector<Handle<Sprite>> cards;
  for (int at = 0; at < 25; ++at) {
    cards.push_back(spread->add<Sprite>("#card.png"));
    cards.back()->setColor(at % 2 == 0 ? RED : GREEN);
  }
  const auto lay = [&](float step) {
    for (int at = 0; at < 25; ++at) {
      cards[static_cast<std::size_t>(at)]->setPosition({step * static_cast<float>(at), 0});
    }
  };
  lay(10);
  look();
  // Drawn whole, a pixel of the spread is filled about eight times, and one of the pile 25 times;
  // round the top card of the pile lie the clear corners and edges of all of them.
  const struct {
    Change change;
    std::int64_t mostFills;
  } changes[] = {
      {{"the spread moved",
        [&] {
          spread->setPosition({403, 401});
        },
        323 * 111},
       4},
      {{"the spread piled up", [&] { lay(0); }, 323 * 111}, 4},
      {{"the pile moved",
        [&] {
          spread->setPosition({400, 400});
        },
        83 * 111},
       5},
  };
  for (const auto& [change, mostFills] : changes) {
    expectEachDrawnWithin({&change, 1});
    const DrawStats stats = G_Display->stats();
    EXPECT_LE(stats.filledPixels, stats.drawnPixels * mostFills) << change.what;
  }
  EXPECT_EQ(colorAt({400, 400}), RED) << "the top card";
}

// A hand of cards spread over a patterned felt, between panels that the felt lies under, as a card
// table's seats: the felt shows round the panels and between the cards in many pieces, and those
// pieces go out together rather than each in a call of its own.
TEST_F(Damage, AHandSpreadOverAFeltBetweenPanelsGoesOutInFewCallsAndDrawsAsTheWholeWindow) {
  constexpr int FELT_WIDTH = 1200;
  constexpr int FELT_HEIGHT = 640;
  const auto feltAt = [](int x, int y) {
    constexpr Color STRIPES[] = {Color::hex(0x1E5A32), Color::hex(0x2E6A42), Color::hex(0x164A2A)};
    return STRIPES[(x + 2 * y) % 3];
  };
  Bitmap felt(FELT_WIDTH, FELT_HEIGHT);
  for (int y = 0; y < FELT_HEIGHT; ++y) {
    for (int x = 0; x < FELT_WIDTH; ++x) {
      felt.at(x, y) = Pixel::of(feltAt(x, y), OPAQUE);
    }
  }
  provide("felt.png", felt);
  provide("panel.png", Bitmap(200, 120, Pixel::of(BLUE, OPAQUE)));
  provide("cards.png", cardSheet());
  provide("cards.plist", R"({"texture":"cards.png",
                             "frames":{"card.png":[0,0,200,280],"pip.png":[300,0,20,20]}})");
  G_Pictures->addSheet("cards.plist");
  place<Sprite>({640, 360}, "felt.png");
  // Each seat's light shows round its panel.
  provide("light.png", Bitmap(240, 160, Pixel::of(RED, 96)));
  std::vector<Handle<Sprite>> lights;
  for (const float x : {240.0F, 640.0F, 1040.0F}) {
    lights.push_back(place<Sprite>({x, 560}, "light.png"));
    place<Sprite>({x, 560}, "panel.png");
  }
  // Stretched and half a pixel off, the cards are read filtered, as a hand's are.
  const auto hand = place<Node>({190.5F, 220});
  hand->setScale(0.75F);
  std::vector<Handle<Sprite>> cards;
  for (int at = 0; at < 12; ++at) {
    cards.push_back(hand->add<Sprite>("#card.png"));
    cards.back()->setPosition({110.0F * static_cast<float>(at), 0});
    cards.back()->setColor(at % 2 == 0 ? RED : GREEN);
    cards.back()->add<Sprite>("#pip.png")->setPosition({40, 200});
  }
  look();

  const struct {
    Change change;
    int mostCalls;
  } changes[] = {
      {{"the seats' lights faded",
        [&] {
          for (const auto& light : lights) {
            light->setOpacity(200);
          }
        },
        3 * 240 * 160},
       3},
      {{"the hand closed up and moved",
        [&] {
          for (std::size_t at = 0; at < cards.size(); ++at) {
            cards[at]->setPosition({105.0F * static_cast<float>(at), 3});
          }
          hand->setPosition({201.25F, 221});
        },
        FELT_WIDTH * 250},
       23},
      {{"a card played out of the hand",
        [&] {
          cards[5]->setPosition({560, 60});
        },
        FELT_WIDTH * 250},
       7},
  };
  for (const auto& [change, mostCalls] : changes) {
    expectEachDrawnWithin({&change, 1});
    EXPECT_LE(G_Display->stats().drawCalls, mostCalls) << change.what;
  }
  // Where neither a card nor a panel lies, the felt shows texel on pixel.
  int wrong = 0;
  for (int y = 0; y < FELT_HEIGHT; ++y) {
    for (int x = 0; x < FELT_WIDTH; ++x) {
      const Vec2 texel{40.5F + static_cast<float>(x), 679.5F - static_cast<float>(y)};
      const bool underCards = texel.y > 100 && texel.y < 380;
      const bool underPanels = texel.y > 475 && texel.y < 645;
      if (!underCards && !underPanels && colorAt(texel) != feltAt(x, y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Damage, AChangeThatReachesOutFromUnderAPanelIsDrawnOnlyRoundWhatThePanelHides) {
  provide("panel.png", clearCorneredPanel());
  provide("large.png", Bitmap(300, 200, Pixel::of(RED, OPAQUE)));
  const auto under = place<Sprite>({500, 500}, "large.png");
  const auto cover = place<Sprite>({500, 500}, "panel.png");
  cover->setScale(2);
  look();

  // Twice the size, the panel hides its inside less a texel round it: 196 by 104.
  constexpr std::int64_t AROUND = 300 * 200 - 196 * 104;
  const Change changes[] = {
      {"a tint", [&] { under->setColor(GREEN); }, AROUND},
      {"a move that stays under the panel's inside in part",
       [&] {
         under->setPosition({510, 500});
       },
       310 * 200 - 196 * 104},
  };
  expectEachDrawnWithin(changes);
}

TEST_F(Damage, ABoxOverAStillScreenMovesOverACopyOfWhatLiesBeneathUntilThatChanges) {
  for (float x = 100; x < 1800; x += 150) {
    place<Sprite>({x, 540}, "halves.png")->setScale(4);
  }
  const auto dimming = scene->add<ColorLayer>(BLACK, 128);
  const auto box = place<ColorLayer>({500, 300}, RED, OPAQUE, Size{900, 500});
  look();
  for (int frame = 1; frame <= 3; ++frame) {
    box->setPosition({500.0F + 20 * static_cast<float>(frame), 300});
    look();
  }
  EXPECT_EQ(G_Display->stats().shapesDrawn, 1) << "only the box";
  dimming->setOpacity(100);
  look();
  EXPECT_GT(G_Display->stats().shapesDrawn, 5) << "what lies beneath, drawn anew";
  box->setPosition({400, 300});
  look();
  EXPECT_EQ(colorAt({450, 400}), RED);
  dimming->removeFromParent();
  box->setPosition({300, 300});
  look();
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, TheLayerBeneathABoxIsFreedAsSoonAsItsScreenGoesAndTheNextDrawsAsBefore) {
  for (float x = 100; x < 1800; x += 150) {
    place<Sprite>({x, 540}, "halves.png")->setScale(4);
  }
  scene->add<ColorLayer>(BLACK, 128);
  const auto box = place<ColorLayer>({500, 300}, RED, OPAQUE, Size{900, 500});
  look();
  box->setPosition({520, 300});
  look();
  const std::int64_t layer = G_Display->stats().layerBytes;
  ASSERT_GT(layer, 0);

  // The next screen is made before the next frame; the copy of the last one is not kept for it,
  // neither by the display nor by the driver.
  const std::int64_t held = residentBytes();
  G_Pictures->purgeBeforeDrawing();
  EXPECT_EQ(G_Display->stats().layerBytes, 0);
  if (!SANITIZED) {
    EXPECT_GT(held - residentBytes(), layer / 2);
  }
  box->setPosition({540, 300});
  look();
  EXPECT_EQ(colorAt({1000, 500}), RED);
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, ManyStillShapesUnderOneThatMovesAreDrawnOnceIntoALayerThatIsMendedWhereOneChanges) {
  std::vector<Handle<Sprite>> pile;
  for (int chip = 0; chip < 60; ++chip) {
    pile.push_back(place<Sprite>(
        {400.0F + 10 * static_cast<float>(chip % 10), 400.0F + 12 * static_cast<float>(chip / 10)},
        "halves.png"));
    pile.back()->setScale(5);
    pile.back()->setOpacity(200);
  }
  const auto flying = place<Sprite>({300, 300}, "blue.png");
  flying->setScale(5);
  look();
  for (int frame = 1; frame <= 4; ++frame) {
    flying->setPosition({300.0F + 40 * static_cast<float>(frame), 400});
    look();
  }
  EXPECT_EQ(G_Display->stats().shapesDrawn, 1) << "only the one that moves";
  EXPECT_EQ(colorAt({370, 400}), BLUE);

  pile.front()->setRotation(20);
  flying->setPosition({700, 400});
  look();
  EXPECT_EQ(G_Display->stats().shapesDrawn, 1) << "the pile, turned chip and all, from the layer";
  pile.back()->removeFromParent();
  flying->setPosition({740, 400});
  look();
  EXPECT_THAT(differences, testing::IsEmpty());
}

// Chips that fly apart over a still pile each start from the layer beneath them, and the copies
// of it go out together.
TEST_F(Damage, FarApartChipsOverAStillPileStartFromTheLayerInOneCall) {
  for (int chip = 0; chip < 180; ++chip) {
    const auto still = place<Sprite>(
        {400.0F + 20 * static_cast<float>(chip % 30), 400.0F + 12 * static_cast<float>(chip / 30)},
        "halves.png");
    still->setScale(5);
    still->setOpacity(200);
  }
  std::vector<Handle<Sprite>> flying;
  for (const float x : {450.0F, 700.0F, 950.0F}) {
    flying.push_back(place<Sprite>({x, 436}, "blue.png"));
  }
  look();
  for (int frame = 1; frame <= 4; ++frame) {
    for (const auto& chip : flying) {
      chip->setPosition(chip->position() + Vec2{10, 0});
    }
    look();
    EXPECT_THAT(differences, testing::IsEmpty()) << frame;
  }
  const DrawStats stats = G_Display->stats();
  EXPECT_EQ(stats.shapesDrawn, 3) << "only the chips that fly, over copies of the layer";
  EXPECT_EQ(stats.layerCopyCalls, 1);
  EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(Damage, ALayerTakesInWhatComesToRestOnItAndIsMendedWhereSomethingBeneathItsTopChanges) {
  const auto total = place<Label>({450, 380}, "12000");
  std::vector<Handle<Sprite>> pile;
  const auto chip = [&](Vec2 at) {
    pile.push_back(place<Sprite>(at, "halves.png"));
    pile.back()->setScale(5);
    pile.back()->setOpacity(200);
  };
  for (int at = 0; at < 60; ++at) {
    chip({400.0F + 10 * static_cast<float>(at % 10), 400.0F + 12 * static_cast<float>(at / 10)});
  }
  const auto flying = place<Sprite>({300, 300}, "blue.png");
  flying->setScale(5);
  flying->setZOrder(1);
  float x = 300;
  const auto fly = [&] {
    x += 40;
    flying->setPosition({x, 400});
    look();
  };
  for (int frame = 0; frame < 4; ++frame) {
    fly();
  }
  ASSERT_EQ(G_Display->stats().shapesDrawn, 1) << "the pile lies in a layer";

  // Chips that land where the other flies, beneath it, are drawn into the layer once, a few
  // together, when what is drawn of them anew pays for it.
  for (int landed = 0; landed < 4; ++landed) {
    chip({500.0F + 60 * static_cast<float>(landed), 420});
    fly();
  }
  for (int frame = 0; frame < 4; ++frame) {
    fly();
  }
  EXPECT_EQ(G_Display->stats().shapesDrawn, 1) << "over chips that have landed";

  // A number beneath the pile changes: the layer is mended there, and the pile stays in it.
  total->setText("13000");
  fly();
  EXPECT_EQ(G_Display->stats().shapesDrawn, 1) << "as the number beneath changes";
  EXPECT_LT(G_Display->stats().drawnPixels, G_Display->stats().windowPixels / 2);

  // One in the pile that turns frame after frame is drawn above the layer, as it moves.
  for (int frame = 1; frame <= 3; ++frame) {
    pile[5]->setRotation(10 * static_cast<float>(frame));
    fly();
  }
  pile[5]->removeFromParent();
  total->removeFromParent();
  fly();
  EXPECT_THAT(differences, testing::IsEmpty());
}

// Chips that land one a frame beneath one that flies over them are drawn into the layer a few at a
// time: each pass into it costs the rasteriser as much as filling many pixels.
// Chips that land one a frame beneath one that hovers over them are drawn into the layer a few at
// a time: each pass into it costs the rasteriser as much as filling many pixels.
TEST_F(Damage, ShapesThatComeToRestOneAFrameAreTakenIntoTheLayerTogether) {
  const auto chip = [&](Vec2 at, float scale) {
    const auto placed = place<Sprite>(at, "halves.png");
    placed->setScale(scale);
    placed->setOpacity(200);
  };
  for (int at = 0; at < 60; ++at) {
    chip({400.0F + 10 * static_cast<float>(at % 10), 400.0F + 12 * static_cast<float>(at / 10)}, 5);
  }
  const auto hovering = place<Sprite>({300, 400}, "blue.png");
  hovering->setScale(5);
  hovering->setZOrder(1);
  const auto hover = [&](int frame) {
    hovering->setPosition({430.0F + static_cast<float>(frame % 2) * 40, 400});
    look();
  };
  for (int frame = 0; frame < 4; ++frame) {
    hover(frame);
  }
  ASSERT_EQ(G_Display->stats().shapesDrawn, 1) << "the pile lies in a layer";
  const std::int64_t passes = G_Display->stats().layerPasses;
  constexpr int LANDINGS = 24;
  for (int landed = 0; landed < LANDINGS; ++landed) {
    chip({420.0F + static_cast<float>(landed % 6) * 12, 430}, 2);
    hover(landed);
  }
  EXPECT_THAT(differences, testing::IsEmpty());
  EXPECT_LE(G_Display->stats().layerPasses - passes, LANDINGS / 4);
  EXPECT_GT(G_Display->stats().layerPasses - passes, 0) << "they come to be taken in";
}

TEST_F(Damage, AStripDrawnAnewEachFrameOverStillShapesComesToBeDrawnOverALayerOfThem) {
  // A picture that bobs over shapes of its own, beneath the strip's in the list though not on
  // the screen.
  for (int layer = 0; layer < 3; ++layer) {
    place<Sprite>({200, 800}, "halves.png")->setScale({6, 4});
  }
  const auto bobbing = place<Sprite>({200, 800}, "halves.png");
  bobbing->setOpacity(200);
  std::vector<Handle<Sprite>> strip;
  for (int layer = 0; layer < 8; ++layer) {
    strip.push_back(place<Sprite>({960, 300}, "halves.png"));
    strip.back()->setScale({20, 5});
    strip.back()->setOpacity(120);
  }
  const auto ticker = place<Sprite>({1400, 300}, "blue.png");
  look();
  int shapesDrawn = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    ticker->setPosition({1400.0F - 7 * static_cast<float>(frame), 300});
    bobbing->setPosition({200, 800.0F + static_cast<float>(frame % 5)});
    look();
    shapesDrawn = G_Display->stats().shapesDrawn;
  }
  EXPECT_THAT(differences, testing::IsEmpty());
  EXPECT_EQ(shapesDrawn, 2) << "the ticker and the bobbing picture, each over a copy";

  strip.front()->setOpacity(200);
  ticker->setPosition({900, 300});
  look();
  EXPECT_GT(G_Display->stats().shapesDrawn, 8);
  strip.back()->removeFromParent();
  ticker->setPosition({880, 300});
  look();
  EXPECT_THAT(differences, testing::IsEmpty());
}

/// A desk crowded with chips at rest on the right, under a card that hides much of some, a card in
/// flight over them and a square that moves on the left; `chips` more of them on each call.
class CrowdedDesk {
public:
  explicit CrowdedDesk(Node& scene) : _desk(scene.add<Node>()) {
    _desk->setPosition({1000, 100});
    _desk->setSize({900, 800});
    _card = scene.add<Sprite>("blue.png");
    _card->setPosition({1300, 400});
    _dimming = scene.add<ColorLayer>(BLACK, 120, Size{1920, 1080});
    _dimming->setVisible(false);
    _flying = scene.add<Sprite>("blue.png");
    _flying->setOpacity(200);
    _mover = scene.add<ColorLayer>(GREEN, OPAQUE, SQUARE);
    _mover->setPosition({100, 500});
  }

  void add(int chips) {
    for (int chip = 0; chip < chips; ++chip, ++_chips) {
      _desk->add<Sprite>("halves.png")
          ->setPosition(
              {static_cast<float>(_chips % 43 * 20), static_cast<float>(_chips / 43 % 39 * 20)});
    }
  }

  /// As a box that comes up over the desk.
  void dim() { _dimming->setVisible(true); }

  /// The square moves; the card in flight too, where `fly`.
  void step(bool fly) {
    _mover->setPosition(_mover->position() + Vec2{3, 1});
    if (fly) _flying->setPosition({1050 + static_cast<float>(_steps % 40) * 19, 300});
    ++_steps;
  }

private:
  Handle<Node> _desk;
  Handle<Sprite> _card;
  Handle<ColorLayer> _dimming;
  Handle<Sprite> _flying;
  Handle<ColorLayer> _mover;
  int _chips = 0;
  int _steps = 0;
};

TEST_F(Damage, APartReadsTheShapesThatTouchItAndNotTheWholeFrame) {
  CrowdedDesk desk(*scene);
  desk.add(400);
  const auto readOverFrames = [&] {
    // The first frames after a change may remake the layer of what lies still.
    for (int frame = 0; frame < 6; ++frame) {
      desk.step(false);
      look();
    }
    return G_Display->stats().shapesRead;
  };
  const std::int64_t few = readOverFrames();
  desk.add(1200);
  const std::int64_t many = readOverFrames();
  EXPECT_GT(few, 0);
  EXPECT_LT(few, 200) << "a square's part reads what lies near it, of 400 chips";
  EXPECT_LE(many, few + 20) << "and 1,200 chips more far from it change nothing";
  EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Damage, AFrameOverACrowdedDeskDrawsWhatTheWholeWindowDraws) {
  CrowdedDesk desk(*scene);
  desk.add(1600);
  // The card flies over chips and the card that hides them, with the square beside: parts that
  // start from the layer, from the card that hides them and from the backdrop.
  for (int frame = 0; frame < 60; ++frame) {
    desk.step(true);
    if (frame == 20) desk.dim();
    if (frame == 40) desk.add(40);
    look();
  }
  EXPECT_GT(G_Display->stats().layerPasses, 0);
  EXPECT_THAT(differences, testing::IsEmpty());
}

}  // namespace
}  // namespace vorla::test
