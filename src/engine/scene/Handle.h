#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace vorla {

class Node;

/// What outlives a node so that handles can ask after it.
struct NodeLife {
  Node* node = nullptr;  ///< null once the memory is freed
  bool removed = false;

  static const std::shared_ptr<NodeLife>& of(const Node& node);
  static Node& require(const NodeLife* life);
};

/// A weak reference to a node. It tests false from the moment of the node's removal. A handler that
/// removed the node may still finish its work on it; from the next frame on, any use is a fault.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Handle(U& node) : _life(NodeLife::of(node)) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : _life(other._life) {}

  explicit operator bool() const { return _life && !_life->removed; }
  T& operator*() const { return static_cast<T&>(NodeLife::require(_life.get())); }
  T* operator->() const { return &**this; }

  /// Null when the node is gone. For use on the spot, never to store.
  T* get() const { return *this ? operator->() : nullptr; }

  /// Empty when the node is gone or of another class.
  template <class U>
  Handle<U> as() const {
    U* node = dynamic_cast<U*>(get());
    return node ? Handle<U>(*node) : Handle<U>();
  }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return _life == other._life;
  }

  bool is(const Node& node) const { return _life == NodeLife::of(node); }

private:
  template <class>
  friend class Handle;

  std::shared_ptr<NodeLife> _life;
};

template <class T>
Handle(T&) -> Handle<T>;

template <class T>
Handle(Handle<T>&) -> Handle<T>;

/// Ends a node at once and frees it at the end of the frame.
struct NodeDisposer {
  void operator()(Node* node) const;
};

/// A node that has no parent yet.
template <class T>
using Owned = std::unique_ptr<T, NodeDisposer>;

}  // namespace vorla
