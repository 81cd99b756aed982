#pragma once

#include <ostream>
#include <string>

#include "engine/render/picture/Bitmap.h"
#include "support/engine/EngineTest.h"

namespace vorla {

void PrintTo(Color color, std::ostream* out);

}  // namespace vorla

namespace vorla::test {

inline constexpr Color RED = Color::hex(0xFF0000);
inline constexpr Color GREEN = Color::hex(0x00FF00);
inline constexpr Color BLUE = Color::hex(0x0000FF);

/// The largest difference in any channel of any pixel of two pictures of one size.
int differenceOf(const Bitmap& one, const Bitmap& other);

/// An engine whose tests make their own pictures and look at what is drawn.
class DrawingTest : public EngineTest {
protected:
  DrawingTest();

  /// Red on the left and green on the right.
  static Bitmap halves(int width, int height);

  /// Puts a file on the search path.
  void provide(const std::string& name, const Bitmap& picture) const;
  void provide(const std::string& name, std::string_view contents) const;

  /// A blue square of 100 ("blue.png") and red and green halves of 40 by 20 ("halves.png") to
  /// draw, over a dark backdrop that fills the window.
  void setUpSquareAndHalvesOverABackdrop();

  /// Draws the scene for `colorAt`.
  void look();
  Color colorAt(Vec2 world) const;

  template <class T, class... Args>
  Handle<T> place(Vec2 position, Args&&... args) {
    Handle<T> node = scene->add<T>(std::forward<Args>(args)...);
    node->setPosition(position);
    return node;
  }

  TemporaryFolder resources;
  Bitmap screen;
};

}  // namespace vorla::test
