#pragma once

#include <memory>
#include <utility>

namespace vorla {

/// What a source of callbacks shares with one subscriber. The source derives its own entry from
/// it, calls only while `active`, and clears the flag when it has nothing more to say.
struct Link {
  bool active = true;
};

/// Names a subscription that something else owns, so that it can be ended early.
class Ticket {
public:
  Ticket() = default;
  explicit Ticket(std::weak_ptr<Link> link) : _link(std::move(link)) {}

  bool active() const {
    const auto link = _link.lock();
    return link && link->active;
  }

  void cancel() const {
    if (const auto link = _link.lock()) link->active = false;
  }

private:
  std::weak_ptr<Link> _link;
};

/// Owns a callback's registration: when this goes, the callback is never called again.
/// A node hands its subscriptions to `Node::keep`, which ends them the moment it is removed.
class Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Link> link) : _ticket(std::move(link)) {}
  Subscription(Subscription&& other) noexcept : _ticket(std::exchange(other._ticket, {})) {}
  ~Subscription() { cancel(); }

  Subscription& operator=(Subscription&& other) noexcept {
    std::exchange(_ticket, std::exchange(other._ticket, {})).cancel();
    return *this;
  }

  bool active() const { return _ticket.active(); }
  void cancel() { _ticket.cancel(); }
  Ticket ticket() const { return _ticket; }

private:
  Ticket _ticket;
};

}  // namespace vorla
