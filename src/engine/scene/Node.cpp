/*
 * Keeps the node tree: ownership and drawing order of children, the stages a node passes on its
 * way into and out of a scene, its transforms, and the callbacks tied to its life. Stages run down
 * the tree through advanceTo, while change stamps run up it through noteChange. Hooks may alter
 * the tree at nearly any point, so loops that call them walk a snapshot of handles and test the
 * stage again. A removed node is retired at once, but with a director its memory lasts until the
 * end of the frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <fmt/core.h>

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

// One count for all trees. A node's _lastChange holds the count at the latest change in it or
// below it.
std::uint64_t g_changes = 0;

}  // namespace

const std::shared_ptr<NodeLife>& NodeLife::of(const Node& node) {
  return node._life;
}

Node& NodeLife::require(const NodeLife* life) {
  expect(life != nullptr, "an empty handle was used");
  expect(life->node != nullptr, "a handle was used after its node was gone; test it first");
  return *life->node;
}

void NodeDisposer::operator()(Node* node) const {
  std::unique_ptr<Node> remains(node);
  node->retire();
  // Without a director, the node is freed here on return.
  if (G_Director) G_Director->freeAtEndOfFrame(std::move(remains));
}

Node::Node() : _life(std::make_shared<NodeLife>(NodeLife{this})) {}

Node::~Node() {
  *_life = {.node = nullptr, .removed = true};
}

// The tree

void Node::adopt(Owned<Node> child, std::optional<int> zOrder) {
  // The arrival number grows with every adoption, so a child that is added again comes last among
  // siblings of equal z order.
  Node& node = *child;
  node._parent = this;
  node._zOrder = zOrder.value_or(node._zOrder);
  node._arrival = _nextArrival++;
  // Released from its disposer, since a change of owner must not retire the node.
  insertInOrder(std::unique_ptr<Node>(child.release()));
  noteChange();
  // A removed parent still takes ownership, but the child is retired too and never enters.
  if (_life->removed) {
    node.retire();
    return;
  }
  onChildrenChange();
  // A parent that is still entering walks a snapshot without this child, so the child has to enter
  // by itself. It is then Inside already and does not hear the parent's next stage twice.
  if (_stage == Stage::Entering || _stage == Stage::Inside) node.enterScene();
}

// Keeps the children sorted by z order, then arrival. Among z orders 0, 0 and 5, a new child of 0
// takes the third place.
void Node::insertInOrder(std::unique_ptr<Node> child) {
  const auto order = [](const auto& node) { return std::pair(node->_zOrder, node->_arrival); };
  const auto place = std::ranges::upper_bound(_children, order(child), {}, order);
  _children.insert(place, std::move(child));
}

// The child must be one of this node's own.
std::unique_ptr<Node> Node::extract(const Node& child) {
  const auto place = std::ranges::find(_children, &child, &std::unique_ptr<Node>::get);
  auto extracted = std::move(*place);
  _children.erase(place);
  return extracted;
}

Owned<Node> Node::detach() {
  if (!_parent || _detaching) return nullptr;
  // Hooks run while the node leaves and may try to remove it again; the flag makes that inner call
  // return null.
  _detaching = true;
  leaveScene();
  _detaching = false;
  _culled = false;
  // Must come before the parent is cleared, because the stamp climbs through _parent.
  noteChange();
  Node& parent = *std::exchange(_parent, nullptr);
  Owned<Node> detached(parent.extract(*this).release());
  parent.onChildrenChange();
  return detached;
}

void Node::removeFromParent() {
  // Dropping the owner retires the node. Without a parent there is no owner to drop, and nothing
  // happens.
  detach().reset();
}

void Node::removeAllChildren() {
  for (const auto& child : childHandles()) {
    removeIfPresent(child);
  }
}

std::vector<Handle<Node>> Node::childHandles() const {
  std::vector<Handle<Node>> handles;
  handles.reserve(_children.size());
  for (const auto& child : _children) {
    handles.emplace_back(*child);
  }
  return handles;
}

// Each part of the path is sought at any depth below the one before. Only the first match of a
// part is followed, even if a later one has the rest of the path.
Handle<Node> Node::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  Node* first = findName(path.substr(0, slash));
  if (!first) return nullptr;
  return slash == std::string_view::npos ? *first : first->findPath(path.substr(slash + 1));
}

Node* Node::findName(std::string_view name) const {
  // Direct children win over deeper nodes of the same name.
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  for (const auto& child : _children) {
    if (Node* found = child->findName(name)) return found;
  }
  return nullptr;
}

void Node::failToFind(std::string_view path) const {
  const char* trouble = findPath(path) ? "is of another class" : "is missing";
  throw Fault(fmt::format(R"(the node "{}" below "{}" {})", path, _name, trouble));
}

Handle<Node> Node::childByTag(int tag) const {
  const auto found = std::ranges::find(_children, tag, &Node::_tag);
  return found == _children.end() ? Handle<Node>() : Handle<Node>(**found);
}

void Node::setZOrder(int zOrder) {
  if (zOrder == _zOrder) return;
  change(_zOrder, zOrder);
  // The node is taken out before its new place is sought, so the search sees a sorted list. It
  // keeps its arrival number and need not come last among its new equals.
  if (_parent) _parent->insertInOrder(_parent->extract(*this));
}

/// From the root down; paths sort as their nodes are drawn.
std::vector<std::pair<int, int>> Node::drawingPath() const {
  // Stands for the node itself. A child of z order 2 sorts after this pair and is drawn over its
  // parent; one of -1 sorts before it and is drawn beneath.
  constexpr std::pair BETWEEN_ITS_CHILDREN{0, -1};
  std::vector path{BETWEEN_ITS_CHILDREN};
  for (const Node* node = this; node->_parent; node = node->_parent) {
    path.emplace_back(node->_zOrder, node->_arrival);
  }
  std::ranges::reverse(path);
  return path;
}

bool Node::isDrawnAfter(const Node& other) const {
  return drawingPath() > other.drawingPath();
}

// Life cycle

void Node::enterScene() {
  // The whole subtree hears Enter before any of it hears EnterTransitionFinish.
  advanceTo(Stage::Entering, NodeEvent::Enter);
  advanceTo(Stage::Inside, NodeEvent::EnterTransitionFinish);
  markDirty();
}

void Node::leaveScene() {
  // Marked before leaving, since only a node that is showing requests a draw.
  markDirty();
  advanceTo(Stage::Leaving, NodeEvent::ExitTransitionStart);
  advanceTo(Stage::Outside, NodeEvent::Exit);
}

bool Node::canAdvanceTo(Stage next) const {
  switch (next) {
    case Stage::Entering: return _stage == Stage::Outside && !_life->removed;
    case Stage::Inside: return _stage == Stage::Entering;
    // A node may leave while still entering, as when its own hook removes it.
    case Stage::Leaving: return _stage == Stage::Entering || _stage == Stage::Inside;
    case Stage::Outside: break;
  }
  return _stage != Stage::Outside;
}

/// Any hook may add or remove nodes, so every step checks that it still applies.
void Node::advanceTo(Stage next, NodeEvent event) {
  if (!canAdvanceTo(next)) return;
  // Set before any hook runs, so that children added by one see the new stage.
  _stage = next;
  for (const auto& child : childHandles()) {
    // A sibling's hook may have detached this child or moved the node on to another stage.
    if (_stage == next && child->_parent == this) child->advanceTo(next, event);
  }
  if (_stage == next) announce(event);
}

void Node::retire() {
  // Set ahead of the hooks, so handles already test false in them and a second call does nothing.
  if (std::exchange(_life->removed, true)) return;
  for (const auto& child : childHandles()) {
    child->retire();
  }
  announce(NodeEvent::Cleanup);
  // Cleared last, because the lifecycle listeners kept here must still hear Cleanup.
  _subscriptions.clear();
}

void Node::announce(NodeEvent event) {
  // Each return leaves only the lambda, so the listeners are told after the node's own hook.
  guarded([&] {
    switch (event) {
      case NodeEvent::Enter: return onEnter();
      case NodeEvent::EnterTransitionFinish: return onEnterTransitionFinish();
      case NodeEvent::ExitTransitionStart: return onExitTransitionStart();
      case NodeEvent::Exit: return onExit();
      case NodeEvent::Cleanup: return onCleanup();
    }
  });
  _lifecycle.emit(event);
}

// Placement and looks

void Node::setSize(Size size) {
  if (size == _size) return;
  change(_size, size);
  onResize();
  if (_parent) _parent->onChildrenChange();
}

Transform Node::localTransform() const {
  Transform transform{.a = _scale.x, .d = _scale.y};
  if (_rotation != 0) {
    const float radians = _rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    transform = {cos * _scale.x, -sin * _scale.x, sin * _scale.y, cos * _scale.y};
  }
  const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
  // Places the origin so that the anchor lands on the position. With size 100 by 50, a centred
  // anchor, scale 2 and position (300, 200), the pivot (50, 25) becomes (100, 50) and the origin
  // (200, 150).
  const Vec2 origin = _position - transform.apply(pivot);
  transform.tx = origin.x;
  transform.ty = origin.y;
  if (_zoom == 1) return transform;
  // Zooms about the middle of the node, whatever its anchor: at zoom 1.2, a width of 100 reaches
  // from -10 to 110.
  const Vec2 shift = _size.center() * (1 - _zoom);
  return transform * Transform{_zoom, 0, 0, _zoom, shift.x, shift.y};
}

Transform Node::worldTransform() const {
  return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
  constexpr float NOWHERE = std::numeric_limits<float>::lowest();
  const auto inverse = worldTransform().inverse();
  // A scale of 0 has no inverse; the point then lies far outside any bounds, and hit tests fail.
  return inverse ? inverse->apply(world) : Vec2{NOWHERE, NOWHERE};
}

bool Node::hitTest(Vec2 world) const {
  for (const Node* node = this; node; node = node->_parent) {
    // Ancestors limit the hit only where they clip their children.
    const bool bounds = node == this || node->_clipsChildren;
    if (bounds && !Rect{{}, node->_size}.contains(node->toLocal(world))) return false;
  }
  return true;
}

void Node::setVisible(bool visible) {
  if (visible == _visible) return;
  // A node about to vanish must request the draw while it still shows.
  markDirty();
  change(_visible, visible);
}

void Node::setCulled(bool culled) {
  if (culled == _culled) return;
  markDirty();
  change(_culled, culled);
}

bool Node::isShowing() const {
  return isRunning() && isDrawn() && (!_parent || _parent->isShowing());
}

void Node::setOpacity(int opacity) {
  change(_opacity, std::clamp(opacity, 0, OPAQUE));
}

void Node::markDirty() const {
  noteChange();
  if (G_Director && isShowing()) G_Director->requestDraw();
}

void Node::noteChange() const {
  const std::uint64_t change = ++g_changes;
  for (const Node* node = this; node; node = node->_parent) {
    node->_lastChange = change;
  }
}

std::uint64_t Node::changesSoFar() {
  return g_changes;
}

// Actions and callbacks

void Node::runAction(ActionPtr action, int tag) {
  G_Actions->run(*this, std::move(action), tag);
}

void Node::stopAction(int tag) {
  G_Actions->stop(*this, tag);
}

void Node::stopAllActions() {
  G_Actions->stop(*this, std::nullopt);
}

Action* Node::actionByTag(int tag) const {
  return G_Actions->find(*this, tag);
}

int Node::runningActionCount() const {
  return G_Actions->count(*this);
}

void Node::after(Seconds delay, std::function<void()> step, int tag) {
  // Runs as an action of this node, so stopAction with the same tag cancels it.
  runAction(act::sequence(act::delay(delay), act::call(std::move(step))), tag);
}

Ticket Node::every(Seconds period, std::function<void()> tick) {
  // Capturing this is sound because the node holds the subscription and clears it when it retires.
  // Ticks that fall while the node is not running are skipped, not saved up.
  return keep(G_Scheduler->every(period, [this, tick = std::move(tick)] {
    if (isRunning()) tick();
  }));
}

Ticket Node::onTouch(TouchListener listener, std::optional<int> priority) {
  return keep(G_Input->listen(std::move(listener), {.owner = *this, .priority = priority}));
}

Ticket Node::onKey(KeyListener listener, std::optional<int> priority) {
  return keep(G_Input->listen(std::move(listener), {.owner = *this, .priority = priority}));
}

Ticket Node::onLifecycle(std::function<void(NodeEvent)> listener) {
  return keep(_lifecycle.connect(std::move(listener)));
}

Ticket Node::keep(Subscription subscription) {
  // A retired node has cleared its list for good, so a late subscription is let go with an empty
  // ticket.
  if (_life->removed) return {};
  // Sweeping out ended subscriptions at each addition keeps the list from growing without end.
  std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.active(); });
  return _subscriptions.emplace_back(std::move(subscription)).ticket();
}

}  // namespace vorla
