/*
 * Lets tests write pictures and other files into a temporary folder on the search path, draw them
 * and check the colours that come out. colorAt() reads the picture that look() last took, so
 * look() has to be called again after the scene changes.
 */
#include "support/engine/DrawingTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/storage/FileSystem.h"

namespace vorla {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color.
// Pure red prints as "#FF0000".
void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

}  // namespace vorla

namespace vorla::test {

DrawingTest::DrawingTest() {
  G_Files->addSearchPath(resources.path());
}

int differenceOf(const Bitmap& one, const Bitmap& other) {
  int most = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const Pixel first = one.at(x, y);
      const Pixel second = other.at(x, y);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        // Channels are compared one by one, not summed: (10, 20, 30) against (12, 15, 30) gives 5.
        most = std::max(most, std::abs(first.*channel - second.*channel));
      }
    }
  }
  return most;
}

Bitmap DrawingTest::halves(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The division rounds down, so at a width of 5 columns 0 and 1 are red and 2 to 4 are green.
      bitmap.at(x, y) = Pixel::of(x < width / 2 ? RED : GREEN, OPAQUE);
    }
  }
  return bitmap;
}

void DrawingTest::provide(const std::string& name, const Bitmap& picture) const {
  picture.savePng(resources.path() + "/" + name);
  // A name looked up earlier must be searched for again now that its file is new.
  G_Files->forgetLookups();
}

void DrawingTest::provide(const std::string& name, std::string_view contents) const {
  std::ofstream(resources.path() + "/" + name) << contents;
  G_Files->forgetLookups();
}

void DrawingTest::setUpSquareAndHalvesOverABackdrop() {
  provide("blue.png", Bitmap(100, 100, Pixel::of(BLUE, OPAQUE)));
  provide("halves.png", halves(40, 20));
  scene->add<ColorLayer>(Color::hex(0x203040));
}

void DrawingTest::look() {
  screen = G_Display->capture();
}

Color DrawingTest::colorAt(Vec2 world) const {
  const Rect visible = G_Director->visibleRect();
  // World y grows upwards but picture rows count down from the top. With the visible area's left
  // at 0, its top at 720 and 2 pixels per unit, (10, 700) gives the offset (10, 20) and the pixel
  // (20, 40).
  const Vec2 offset{world.x - visible.left(), visible.top() - world.y};
  const Vec2 pixel = offset * G_Director->pixelsPerUnit();
  const Pixel found = screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  return {found.r, found.g, found.b};
}

}  // namespace vorla::test
