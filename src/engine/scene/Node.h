#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/events/Signal.h"
#include "engine/input/EventBus.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Paint.h"

namespace vorla {

class Canvas;

/// What the display kept of a subtree's last drawing; the display alone knows it.
struct DrawnSubtree;

enum class NodeEvent { Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup };

/// The one way to make a node: its constructor keeps the arguments, then `OnCreate` builds it.
template <class T, class... Args>
Owned<T> create(Args&&... args);

/// A member of the scene tree. A parent owns its children; everyone else holds a `Handle`.
///
/// Removal acts at once: the exit hooks run, and the subtree's actions, timers and listeners stop.
/// The memory stays until the end of the frame, so any handler may remove any node, its own too.
class Node {
public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree

  /// A child of a running parent enters the scene inside this call.
  template <class T>
  Handle<T> addChild(Owned<T> child, std::optional<int> zOrder = {}) {
    expect(child != nullptr, "addChild needs a node");
    Handle<T> handle(*child);
    adopt(std::move(child), zOrder);
    return handle;
  }

  /// Adds the child with its centre on this node's centre.
  template <class T>
  Handle<T> addCentered(Owned<T> child, std::optional<int> zOrder = {}) {
    expect(child != nullptr, "addCentered needs a node");
    child->setAnchor(ANCHOR_CENTER);
    child->setPosition(_size.center());
    return addChild(std::move(child), zOrder);
  }

  template <class T, class... Args>
  Handle<T> add(Args&&... args) {
    return addChild(create<T>(std::forward<Args>(args)...));
  }

  void removeFromParent();
  void removeAllChildren();

  /// Takes the node out of the tree alive, to be added elsewhere; its callbacks wait meanwhile.
  [[nodiscard]] Owned<Node> detach();

  Node* parent() const { return _parent; }

  /// In drawing order. A loop that adds or removes nodes walks `childHandles` instead.
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  std::vector<Handle<Node>> childHandles() const;

  /// The descendant of this name, a direct child before deeper ones; "a/b" is b somewhere below a.
  /// A missing node, or one of another class, is a fault for `find` and empty for `tryFind`.
  template <class T = Node>
  Handle<T> find(std::string_view path) const {
    Handle<T> found = tryFind<T>(path);
    if (!found) failToFind(path);
    return found;
  }

  template <class T = Node>
  Handle<T> tryFind(std::string_view path) const {
    return findPath(path).template as<T>();
  }

  Handle<Node> childByTag(int tag) const;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  int tag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

  /// Negative is behind the parent; equal orders are drawn in the order of adding.
  int zOrder() const { return _zOrder; }
  void setZOrder(int zOrder);
  bool isDrawnAfter(const Node& other) const;

  bool isRunning() const { return _stage != Stage::Outside; }

  // Placement: the anchor, a fraction of the size, lies at the position, which counts from the
  // parent's bottom-left corner.

  Vec2 position() const { return _position; }
  void setPosition(Vec2 position) { change(_position, position); }
  void setX(float x) { setPosition({x, _position.y}); }
  void setY(float y) { setPosition({_position.x, y}); }
  Vec2 anchor() const { return _anchor; }
  void setAnchor(Vec2 anchor) { change(_anchor, anchor); }
  Size size() const { return _size; }
  void setSize(Size size);
  Vec2 scale() const { return _scale; }
  void setScale(Vec2 scale) { change(_scale, scale); }
  void setScale(float scale) { setScale({scale, scale}); }

  /// A further scale, about the centre. It belongs to the focus look, which thus never fights a
  /// screen over `setScale`.
  float zoom() const { return _zoom; }
  void setZoom(float zoom) { change(_zoom, zoom); }

  /// Degrees, clockwise.
  float rotation() const { return _rotation; }
  void setRotation(float degrees) { change(_rotation, degrees); }

  Transform localTransform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const;

  /// In the parent's space, and in the world's.
  Rect boundingBox() const { return localTransform().apply(Rect{{}, _size}); }
  Rect worldBox() const { return worldTransform().apply(Rect{{}, _size}); }

  /// Whether the point lies on this node and inside every ancestor that clips.
  bool hitTest(Vec2 world) const;

  // Looks

  bool isVisible() const { return _visible; }
  void setVisible(bool visible);

  /// A scroll view culls the items that are out of view; their own visibility stays.
  void setCulled(bool culled);
  bool isDrawn() const { return _visible && !_culled; }

  /// On the scene, and drawn with all its ancestors.
  bool isShowing() const;

  int opacity() const { return _opacity; }
  void setOpacity(int opacity);
  Color color() const { return _color; }
  void setColor(Color color) { change(_color, color); }

  /// Whether the children show through this node's opacity and colour; their own values stay.
  bool cascades() const { return _cascades; }
  void setCascades(bool cascades) { change(_cascades, cascades); }

  /// Flips mirror only what this node draws itself.
  bool isFlippedX() const { return _flippedX; }
  bool isFlippedY() const { return _flippedY; }
  void setFlippedX(bool flipped) { change(_flippedX, flipped); }
  void setFlippedY(bool flipped) { change(_flippedY, flipped); }

  bool clipsChildren() const { return _clipsChildren; }
  void setClipsChildren(bool clips) { change(_clipsChildren, clips); }

  /// Draws this node's own content, from (0, 0) to its size.
  virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}

  /// Of all changes so far to what nodes draw, the latest that this node or one below it saw: a
  /// set property, a child added or removed. Each change takes a number higher than any before.
  std::uint64_t lastChange() const { return _lastChange; }
  static std::uint64_t changesSoFar();

  /// For the display, which keeps here what the subtree drew while nothing in it changes.
  std::shared_ptr<DrawnSubtree>& drawnSubtree() { return _drawnSubtree; }

  // Actions, which wait while the node is off the scene

  void runAction(ActionPtr action, int tag = NO_TAG);
  void stopAction(int tag);
  void stopAllActions();
  Action* actionByTag(int tag) const;
  int runningActionCount() const;

  /// A delayed step. It is an action, so `stopAllActions` cancels it.
  void after(Seconds delay, std::function<void()> step, int tag = NO_TAG);

  // Callbacks: silent while the node is off the scene, ended by its removal

  Ticket every(Seconds period, std::function<void()> tick);
  Ticket everyFrame(std::function<void()> tick) { return every(FRAME_TIME, std::move(tick)); }

  /// The handler takes the event's payload, or nothing.
  template <class Payload, class Handler>
  Ticket on(EventKey<Payload> key, Handler handler) {
    return keep(G_Events->subscribe(key, std::move(handler), {.owner = *this}));
  }

  /// Without a priority, the node's place in the drawing order decides.
  Ticket onTouch(TouchListener listener, std::optional<int> priority = {});
  Ticket onKey(KeyListener listener, std::optional<int> priority = {});

  /// For a companion that is not a node itself; it hears after the node's own hook.
  Ticket onLifecycle(std::function<void(NodeEvent)> listener);

  /// Holds the subscription until this node is removed.
  Ticket keep(Subscription subscription);

  /// Holds a companion object, such as a controller, until this node is freed.
  void own(std::shared_ptr<void> companion) { _companions.push_back(std::move(companion)); }

protected:
  virtual void OnCreate() {}

  /// Children hear each of these before their parent.
  virtual void onEnter() {}
  virtual void onEnterTransitionFinish() {}
  virtual void onExitTransitionStart() {}
  virtual void onExit() {}
  virtual void onCleanup() {}

  virtual void onResize() {}

  /// A child was added, taken away or resized.
  virtual void onChildrenChange() {}

  /// Asks for a new frame if this node can be seen, and notes that what it draws has changed.
  void markDirty() const;

  template <class Value>
  void change(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    markDirty();
  }

private:
  enum class Stage { Outside, Entering, Inside, Leaving };

  template <class T, class... Args>
  friend Owned<T> create(Args&&... args);
  friend class Director;
  friend struct NodeDisposer;
  friend struct NodeLife;

  void adopt(Owned<Node> child, std::optional<int> zOrder);
  void insertInOrder(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(const Node& child);
  std::vector<std::pair<int, int>> drawingPath() const;

  Handle<Node> findPath(std::string_view path) const;
  Node* findName(std::string_view name) const;
  [[noreturn]] void failToFind(std::string_view path) const;

  void enterScene();
  void leaveScene();
  bool canAdvanceTo(Stage next) const;
  void advanceTo(Stage next, NodeEvent event);
  void retire();
  void announce(NodeEvent event);
  /// On this node and each above it.
  void noteChange() const;

  std::shared_ptr<NodeLife> _life;
  Node* _parent = nullptr;
  mutable std::uint64_t _lastChange = 0;
  std::shared_ptr<DrawnSubtree> _drawnSubtree;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::shared_ptr<void>> _companions;
  std::vector<Subscription> _subscriptions;
  Signal<NodeEvent> _lifecycle;

  std::string _name;
  int _tag = NO_TAG;
  int _zOrder = 0;
  int _arrival = 0;
  int _nextArrival = 0;
  Stage _stage = Stage::Outside;
  bool _detaching = false;

  Vec2 _position;
  Vec2 _anchor;
  Size _size;
  Vec2 _scale{1, 1};
  float _zoom = 1;
  float _rotation = 0;

  Color _color;
  int _opacity = OPAQUE;
  bool _visible = true;
  bool _culled = false;
  bool _cascades = false;
  bool _flippedX = false;
  bool _flippedY = false;
  bool _clipsChildren = false;
};

template <class T, class... Args>
Owned<T> create(Args&&... args) {
  Owned<T> node(new T(std::forward<Args>(args)...));
  static_cast<Node&>(*node).OnCreate();
  return node;
}

/// Removes the node if it is still there.
template <class T>
void removeIfPresent(const Handle<T>& node) {
  if (node) node->removeFromParent();
}

}  // namespace vorla
