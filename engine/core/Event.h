#pragma once
// Typed multicast event. Handlers may subscribe and unsubscribe (themselves or others) while the
// event is being dispatched: handlers added during a dispatch run from the next one on, and removed
// handlers never run again, not even later in the same dispatch.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hm {

using EventToken = std::uint64_t;  // never 0 for a real subscription

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Subscribe(Handler fn) { return Subscribe(nullptr, std::move(fn)); }
  // owner only groups handlers for UnsubscribeAll; it is never dereferenced.
  EventToken Subscribe(const void* owner, Handler fn) {
    if (!fn) return 0;
    const EventToken token = ++lastToken_;
    entries_.push_back({token, owner, std::make_shared<Handler>(std::move(fn))});
    return token;
  }

  // False when the token is unknown or already removed.
  bool Unsubscribe(EventToken token) {
    for (auto& e : entries_) {
      if (e.token == token && e.handler) {
        e.handler.reset();
        CompactUnlessDispatching();
        return true;
      }
    }
    return false;
  }

  void UnsubscribeAll(const void* owner) {
    for (auto& e : entries_) {
      if (e.owner == owner) e.handler.reset();
    }
    CompactUnlessDispatching();
  }

  void Clear() {
    for (auto& e : entries_) e.handler.reset();
    CompactUnlessDispatching();
  }

  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handler != nullptr; }));
  }

  void Invoke(Args... args) {
    DispatchGuard guard(*this);
    const std::size_t n = entries_.size();  // later subscribers wait for the next dispatch
    for (std::size_t i = 0; i < n; ++i) {
      // A local reference keeps the handler alive while it runs, even if it unsubscribes itself
      // or a subscription moves the list.
      const std::shared_ptr<Handler> h = entries_[i].handler;
      if (h) (*h)(args...);
    }
  }

 private:
  struct Entry {
    EventToken token;
    const void* owner;
    std::shared_ptr<Handler> handler;  // null once removed
  };

  struct DispatchGuard {
    explicit DispatchGuard(Event& e) : event(e) { ++event.depth_; }
    ~DispatchGuard() {
      if (--event.depth_ == 0) event.CompactUnlessDispatching();
    }
    Event& event;
  };

  // Removed entries stay in place while a dispatch walks the list by index.
  void CompactUnlessDispatching() {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.handler == nullptr; });
  }

  std::vector<Entry> entries_;
  EventToken lastToken_ = 0;
  int depth_ = 0;
};

}  // namespace hm
