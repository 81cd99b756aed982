#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Fault.h"

namespace vorla {

/// The global name of a process-wide object: `inline Global<Clock> G_Clock{"G_Clock"};`.
/// It owns nothing, and using it while no object is published is a fault.
template <class T>
class Global {
public:
  constexpr explicit Global(const char* name) : _name(name) {}
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  explicit operator bool() const { return _object != nullptr; }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    if (!_object) throw Fault(std::string(_name) + " does not exist at this time");
    return _object;
  }

  /// For an object that is owned elsewhere, as a node is; all others use `Published`.
  void publish(T* object) { _object = object; }

private:
  const char* _name;
  T* _object = nullptr;
};

/// Owns an object and publishes it under its global name for as long as it lives.
template <class T>
class Published {
public:
  Published(Global<T>& name, std::unique_ptr<T> object) : _name(name), _object(std::move(object)) {
    expect(!_name, "a process-wide object was made twice");
    _name.publish(_object.get());
  }

  template <class... Args>
  explicit Published(Global<T>& name, Args&&... args) requires std::is_constructible_v<T, Args...>
      : Published(name, std::make_unique<T>(std::forward<Args>(args)...)) {}

  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;
  ~Published() { _name.publish(nullptr); }

  T* operator->() const { return _object.get(); }
  T& operator*() const { return *_object; }

private:
  Global<T>& _name;
  std::unique_ptr<T> _object;
};

}  // namespace vorla
