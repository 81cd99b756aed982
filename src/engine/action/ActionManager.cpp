#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace vorla {

bool ActionTarget::isLive() const {
  return !stopped && node.isRunning();
}

struct ActionManager::Run {
  const NodeLife* life;
  Handle<Node> node;
  ActionPtr action;
  int tag = NO_TAG;
  bool started = false;
  bool stopped = false;

  bool isOver() const { return stopped || !node; }
  bool isDue() const { return !isOver() && node->isRunning(); }
  bool belongsTo(const Node& owner) const { return !isOver() && node.is(owner); }

  void advance() {
    if (!std::exchange(started, true)) action->start(*node);
    if (action->advance({*node, stopped}, FRAME_TIME)) stopped = true;
  }
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::run(Node& node, ActionPtr action, int tag) {
  expect(action != nullptr, "runAction needs an action");
  const NodeLife* life = NodeLife::of(node).get();
  _byNode[life].push_back(
      _runs.emplace_back(std::make_unique<Run>(Run{life, node, std::move(action), tag})).get());
}

const std::vector<ActionManager::Run*>* ActionManager::runsOf(const Node& node) const {
  const auto found = _byNode.find(NodeLife::of(node).get());
  return found == _byNode.end() ? nullptr : &found->second;
}

void ActionManager::stop(const Node& node, std::optional<int> tag) {
  const auto* runs = runsOf(node);
  if (!runs) return;
  for (Run* run : *runs) {
    if (run->belongsTo(node) && (!tag || run->tag == tag)) run->stopped = true;
  }
}

Action* ActionManager::find(const Node& node, int tag) const {
  const auto* runs = runsOf(node);
  if (!runs) return nullptr;
  const auto found = std::ranges::find_if(
      *runs, [&](const Run* run) { return run->belongsTo(node) && run->tag == tag; });
  return found == runs->end() ? nullptr : (*found)->action.get();
}

int ActionManager::count(const Node& node) const {
  const auto* runs = runsOf(node);
  const auto running = [&](const Run* run) { return run->belongsTo(node); };
  return runs ? static_cast<int>(std::ranges::count_if(*runs, running)) : 0;
}

void ActionManager::step() {
  // Callbacks only ever append, and what they add starts with the next frame.
  for (std::size_t index = 0, count = _runs.size(); index < count; ++index) {
    Run& run = *_runs[index];
    if (run.isDue() && !guarded([&run] { run.advance(); })) run.stopped = true;
  }
  prune();
}

void ActionManager::prune() {
  // Destroying an action may reach back here, so that waits until the list is in order.
  std::vector<std::unique_ptr<Run>> over;
  for (auto& run : _runs) {
    if (run->isOver()) over.push_back(std::move(run));
  }
  std::erase(_runs, nullptr);
  for (const auto& run : over) {
    const auto runs = _byNode.find(run->life);
    std::erase(runs->second, run.get());
    if (runs->second.empty()) _byNode.erase(runs);
  }
}

std::optional<std::int64_t> ActionManager::idleFrames() const {
  std::optional<std::int64_t> idle;
  for (const auto& run : _runs) {
    if (!run->isDue()) continue;
    const auto frames =
        std::max<std::int64_t>(0, run->started ? framesIn(run->action->rest()) - 1 : 0);
    idle = std::min(frames, idle.value_or(frames));
  }
  return idle;
}

}  // namespace vorla
