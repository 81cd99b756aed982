#include "app/lobby/lobby/horn/HornLines.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

/// What a line loses to its margins and to the gap after the name.
constexpr float LINE_MARGINS = 40;

Owned<Node> CreateLine(const HornMessage& message, float width) {
  auto line = CreateCSBNodeWithAnimation("horn/line");
  const auto name = line->find<Label>("Text_name");
  const auto content = line->find<Label>("Text_content");
  name->setText(message.nickname + ":");
  content->setBox({width - name->size().width - LINE_MARGINS, 0});
  content->setText(message.content);
  line->setSize({width, line->find("Row_line")->size().height});
  return line;
}

}  // namespace

void AppendHornLine(ScrollView& view, const HornMessage& line, int limit) {
  const float fromEnd = view.maxOffset() - view.offset();
  view.addItem(CreateLine(line, view.size().width));
  if (view.itemCount() > limit) view.item(0)->removeFromParent();
  view.jumpTo(view.maxOffset() - fromEnd);
}

}  // namespace vorla
