#pragma once

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutCache.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {

/// An engine whose tests write their own layouts, and have the pictures "a.png" and "b.png".
class LayoutTest : public DrawingTest {
protected:
  LayoutTest() {
    provide("a.png", halves(200, 100));
    provide("b.png", halves(60, 60));
  }

  /// Puts the layout on the scene, with its root's position at the origin.
  Handle<Node> load(std::string_view xml) {
    provide("test.xml", xml);
    G_Files->forgetLookups();
    G_Layouts->clear();
    return scene->addChild(loadLayout("test.csb"));
  }
};

}  // namespace vorla::test
