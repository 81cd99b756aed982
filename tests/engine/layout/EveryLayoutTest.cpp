#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/source/SourceFiles.h"
#include "engine/widget/Widget.h"
#include "support/engine/AllResources.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

/// Style files and layouts that need arguments are checked through the layouts that use them.
bool standsAlone(const SourceFile& file) {
  const auto hasDefault = [](const Element& parameter) { return parameter.find("default"); };
  return file.root().tag == "layout" && std::ranges::all_of(file.parameters(), hasDefault);
}

/// Makes the node ask for the pictures that it shows only in some states.
void visitStates(Node& node) {
  if (auto* widget = dynamic_cast<Widget*>(&node)) {
    widget->setHighlighted(true);
    widget->setSelected(true);
    widget->setEnabled(false);
  }
  for (const auto& child : node.childHandles()) {
    visitStates(*child);
  }
}

void visitFrames(Timeline& timeline) {
  for (int frame = 0; frame <= timeline.length(); ++frame) {
    timeline.pauseAt(frame);
  }
}

using EveryLayout = EngineTest;

TEST_F(EveryLayout, LoadsWithAllItsPictures) {
  openAllResources();
  SourceFiles files;
  for (const auto& name : filesBelow(buildFolder() + "/res", ".xml")) {
    SCOPED_TRACE(name);
    guarded([&] {
      if (!standsAlone(files.open(name, name))) return;
      const auto holder = scene->add<Widget>();
      const auto layout = holder->addChild(loadLayout(name));
      visitStates(*holder);
      if (auto* timeline = timelineOf(*layout)) visitFrames(*timeline);
      holder->removeFromParent();
    });
    advance(FRAME_TIME);
  }
}

}  // namespace
}  // namespace vorla::test
