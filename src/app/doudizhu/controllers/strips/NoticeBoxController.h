#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The strip that shows the table's notices, one at a time, centred on its position.
class NoticeBoxController : public Node {
public:
  void refreshUI(std::string_view notice, bool isSystem);

  /// True while a notice shows.
  bool noticeState() const { return _background->isVisible(); }

protected:
  void OnCreate() override;

private:
  Handle<Node> _background;
};

}  // namespace vorla::ddz
