#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// Blocks input while replies are awaited, and drops the hall connection when none comes.
class VorlaSwallowLayer : public Node {
public:
  /// Counts one waiting request more, or one less.
  void SetSwallow(bool on);
  void DisableSwallow();
  bool IsSwallow() const { return _swallowCount > 0; }

protected:
  void OnCreate() override;

private:
  void SetCount(int count);
  void ShowCircle(bool shown);
  void EnableScheduler();
  void DisableScheduler() { _scheduler.cancel(); }

  int _swallowCount = 0;
  Handle<Node> _circle;
  Ticket _scheduler;
};

}  // namespace vorla
