#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/lobby/userdata/records/messages/MarqueeNotice.h"
#include "engine/scene/Node.h"

namespace vorla {

class NoticeQueue;

/// A strip in which the notices of one queue scroll from right to left, behind the button of the
/// horn box. It hides while there is nothing to show. Each game derives its own, to ask for its
/// notices; which reply fills the queue is the queue's owner's.
class Marquee : public Node {
public:
  struct Form {
    std::string layout = "csb_vl_marquee.csb";
    std::string hornLayout = "csb_vl_marquee_horn.csb";
    float hornX = 56;
    float fontSize = 30;
    std::optional<Size> size;  ///< the layout's unless given
    bool oneAtATime = false;   ///< else each line follows the one before, 100 apart
  };

  /// Drops the lines that are waiting in the queue, which must outlive the strip.
  explicit Marquee(NoticeQueue& queue) : Marquee(queue, Form{}) {}
  Marquee(NoticeQueue& queue, Form form);

  static void OnHornButtonClick();

  /// The notice that started last, while it still moves: a tap on the strip follows it.
  std::optional<MarqueeLine> MovingLine() const;

private:
  void AddHorn();
  void Wake();
  void update();
  void StartLine(MarqueeLine line);
  void AddLabelToNode(Node& line, std::string_view content) const;
  void MoveAndDelete(Node& line) const;

  NoticeQueue& _queue;
  Form _form;
  Handle<Node> _panel;
  Handle<Node> _curLabel;  ///< the line that started last, until it has left
  MarqueeLine _curLine;
  Ticket _updating;
};

}  // namespace vorla
