#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Global.h"

namespace vorla {

struct NodeLife;

/// Steps the running actions in the order in which they were started. It holds their nodes weakly;
/// nodes reach it through `Node::runAction` and its companions, which look only at the node's own
/// actions, however many others run.
class ActionManager {
public:
  ActionManager();
  ~ActionManager();

  void run(Node& node, ActionPtr action, int tag);

  /// Without a tag, all of the node's actions.
  void stop(const Node& node, std::optional<int> tag);
  Action* find(const Node& node, int tag) const;
  int count(const Node& node) const;

  void step();

  /// Lets go of the actions that ended or lost their node.
  void prune();

  std::optional<std::int64_t> idleFrames() const;

private:
  struct Run;
  const std::vector<Run*>* runsOf(const Node& node) const;

  std::vector<std::unique_ptr<Run>> _runs;
  std::unordered_map<const NodeLife*, std::vector<Run*>> _byNode;
};

inline Global<ActionManager> G_Actions{"G_Actions"};

}  // namespace vorla
