/*
 * Loads layouts and starts or pauses their timelines. The timeline is looked up from the layout on
 * each call, so no state is kept here and a layout without one is left as it is.
 */
#include "app/lobby/common/view/VorlaCSB.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"

namespace vorla {

Owned<Node> CreateCSBNodeWithAnimation(std::string_view file, Playback playback) {
  auto layout = loadLayout(file);
  ResumeTimeline(*layout, playback);
  return layout;
}

void PauseTimeLine(const Node& layout) {
  if (Timeline* timeline = timelineOf(layout)) timeline->pause();
}

Timeline* ResumeTimeline(const Node& layout, Playback playback) {
  Timeline* timeline = timelineOf(layout);
  if (timeline) timeline->play(playback == Playback::Loop);
  return timeline;
}

}  // namespace vorla
