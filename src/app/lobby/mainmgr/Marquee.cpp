/*
 * Scrolls queued notices across a panel. A line reaching the queue wakes a per-frame update, which
 * takes at most one line a frame, sets it moving behind the last one, and cancels itself once the
 * queue is empty and the last line has left. The strip's visibility follows the same handle to the
 * last line, so waking, showing and stopping all hang on whether that handle is still set.
 */
#include "app/lobby/mainmgr/Marquee.h"

#include <algorithm>

#include "app/lobby/common/view/MarqueeMarkup.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Stack.h"

namespace vorla {
namespace {

constexpr float LINE_GAP = 100;

/// How long a point of a line takes from one edge of the panel to the other.
constexpr Seconds CROSSING_TIME = 8;

/// Further lines stay in their queue, which is capped, however fast the server repeats a notice.
constexpr std::size_t LONGEST_CHAIN = 20;

}  // namespace

Marquee::Marquee(NoticeQueue& queue, Form form) : _queue(queue), _form(std::move(form)) {
  auto layout = CreateCSBNodeWithAnimation(_form.layout);
  setSize(_form.size.value_or(layout->size()));
  setAnchor(ANCHOR_CENTER);
  _panel = addCentered(std::move(layout))->find("Panel_marquee");
  AddHorn();
  setVisible(false);

  // Emptied before the connection below, so that only lines added from now on wake the strip.
  _queue.CleanDisplayInMarquee();
  keep(_queue.lineAdded.connect([this] { Wake(); }));
}

void Marquee::OnHornButtonClick() {
  OpenBox(BOX_TYPE::MB_HORN, SINGLE_HORN_ITEM);
}

void Marquee::AddHorn() {
  const auto horn = addChild(CreateCSBNodeWithAnimation(_form.hornLayout, Playback::Loop));
  horn->setPosition({_form.hornX, size().center().y});
  const auto button = horn->find<Button>("Button_horn");
  button->onClick(OnHornButtonClick);
  button->setEnabled(G_VorlaAllData->GetUserData().GetUserInfo().is_open_horn);
}

std::optional<MarqueeLine> Marquee::MovingLine() const {
  // `_curLine` keeps its old content after the line has left, so the label's handle decides
  // whether it still counts.
  return _curLabel ? std::optional(_curLine) : std::nullopt;
}

void Marquee::Wake() {
  if (!_updating.active()) _updating = everyFrame([this] { update(); });
}

void Marquee::update() {
  const bool waits = _form.oneAtATime && _curLabel;
  if (_panel->children().size() >= LONGEST_CHAIN || waits) return;
  if (auto line = _queue.TakeLine()) StartLine(std::move(*line));
  setVisible(static_cast<bool>(_curLabel));
  // Nothing moves and the queue gave nothing, so the frame callback ends; the next `lineAdded`
  // starts it again through `Wake`.
  if (!_curLabel) _updating.cancel();
}

void Marquee::StartLine(MarqueeLine line) {
  // The anchor is the line's left edge. In a panel 800 wide, a last line ending at 1000 puts the
  // next at 1100; one ending at 300 gives 400, so the next starts at the panel's edge, 800.
  const float behindLast = _curLabel ? _curLabel->boundingBox().right() + LINE_GAP : 0;
  _curLabel = _panel->add<Stack>(Stack::Arrangement{.flow = Stack::Flow::Row});
  _curLabel->setAnchor({0, 0.5F});
  _curLabel->setPosition({std::max(behindLast, _panel->size().width), _panel->size().center().y});
  AddLabelToNode(*_curLabel, line.content);
  // Only after the labels are in, because the distance to travel includes the line's width.
  MoveAndDelete(*_curLabel);
  _curLine = std::move(line);
}

void Marquee::AddLabelToNode(Node& line, std::string_view content) const {
  for (auto& [text, color] : ParseMarqueeMarkup(content)) {
    // A line break in a notice would make its label taller than the one row the strip has.
    std::ranges::replace(text, '\n', ' ');
    line.add<Label>(text, TextStyle{.size = _form.fontSize, .color = color});
  }
}

void Marquee::MoveAndDelete(Node& line) const {
  const float distance = line.boundingBox().right();
  const Seconds duration = CROSSING_TIME * distance / _panel->size().width;
  line.runAction(act::sequence(act::moveBy(duration, {-distance, 0}), act::removeSelf()));
}

}  // namespace vorla
