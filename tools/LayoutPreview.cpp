/*
 * Draws one or more layouts without a window and saves the result as a PNG file. main() reads the
 * options and watches for faults, while savePreview() starts an engine, opens all resources,
 * stacks the layouts in one scene and takes the picture after the scene has run for a while.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"
#include "support/engine/AllResources.h"
#include "support/engine/Folders.h"

namespace vorla {
namespace {

constexpr Color BACKGROUND = Color::hex(0x14214F);

struct Request {
  std::vector<std::string> layouts;
  std::string picture;
  std::optional<int> frame;
  std::vector<std::string> focused;
  std::vector<std::string> shown;
};

void show(Node& scene, const std::string& name, std::optional<int> frame) {
  auto layout = scene.addCentered(loadLayout(name));
  // Without a chosen frame the timeline stops at its end, showing the layout as its animation
  // leaves it. A layout without a timeline stays as loaded.
  if (auto* timeline = timelineOf(*layout)) timeline->pauseAt(frame.value_or(timeline->length()));
}

void savePreview(const Request& request) {
  const test::TemporaryFolder writable;
  // Declared after the temporary folder, the engine is destroyed before that folder is deleted.
  const Engine engine(
      {.resourceFolder = test::buildFolder(), .writableFolder = writable.path(), .silent = true});
  test::openAllResources();
  G_Director->replaceScene(create<Node>());
  G_Director->step();

  Node& scene = *G_Director->runningScene();
  scene.add<ColorLayer>(BACKGROUND);
  for (const auto& name : request.layouts) {
    show(scene, name, request.frame);
  }
  // Names are looked up from the scene, so they may belong to any of the stacked layouts.
  for (const auto& name : request.focused) {
    scene.find<Widget>(name)->setHighlighted(true);
  }
  for (const auto& name : request.shown) {
    scene.find(name)->setVisible(true);
  }
  // One second's worth of frames passes, giving the changes above time to take effect on screen.
  for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
    G_Director->step();
  }
  G_Display->savePicture(request.picture);
}

}  // namespace
}  // namespace vorla

int main(int argc, char** argv) {
  vorla::Request request;
  std::string layout;
  CLI::App options("Saves a picture of a layout.");
  options.add_option("layout", layout)->required();
  options.add_option("picture", request.picture, "The PNG file to write")->required();
  options.add_option("--over", request.layouts, "Layouts to show beneath it");
  options.add_option("--frame", request.frame, "The timeline's frame; the last by default");
  options.add_option("--focus", request.focused, "Widgets to highlight");
  options.add_option("--show", request.shown, "Hidden nodes to show");
  // On bad arguments or a call for help, this macro returns from main() at once.
  CLI11_PARSE(options, argc, argv);
  // The main layout goes in last and so is drawn over those given with --over.
  request.layouts.push_back(layout);

  bool faulted = false;
  const auto watching = vorla::observeFaults([&faulted](std::string_view) { faulted = true; });
  // SDL reads this when its video starts, so it has to be set before savePreview() makes the
  // engine.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  vorla::guarded([&request] { vorla::savePreview(request); });
  return faulted ? EXIT_FAILURE : EXIT_SUCCESS;
}
