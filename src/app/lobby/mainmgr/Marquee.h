#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace vorla {

class NoticeQueue;

/// A strip in which the notices of one queue scroll from right to left, behind the button of the
/// horn box. It hides while there is nothing to show. Each game derives its own, to ask for its
/// notices.
class Marquee : public Node {
public:
  struct Form {
    std::string layout = "csb_vl_marquee.csb";
    std::string hornLayout = "csb_vl_marquee_horn.csb";
    float hornX = 56;
    float fontSize = 30;
  };

  /// Drops the lines that are waiting in the queue, which must outlive the strip.
  explicit Marquee(NoticeQueue& queue) : Marquee(queue, Form{}) {}
  Marquee(NoticeQueue& queue, Form form);

  static void OnHornButtonClick();

private:
  void AddHorn();
  void Wake();
  void update();
  void StartLine(std::string_view content);
  void AddLabelToNode(Node& line, std::string_view content) const;
  void MoveAndDelete(Node& line) const;

  NoticeQueue& _queue;
  Form _form;
  Handle<Node> _panel;
  Handle<Node> _curLabel;  ///< the line that started last, until it has left
  Ticket _updating;
};

}  // namespace vorla
