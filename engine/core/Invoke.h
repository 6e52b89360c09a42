#pragma once
// Delayed and repeating calls of components (Component::Invoke and friends), on scaled time: due
// calls run once per frame after the updates. A call belongs to its component and is dropped when
// the component is destroyed; it still fires while the component is disabled or its object inactive.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace hm {

class Component;
class World;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(World& world) : world_(world) {}

  // `name` empty: `call` is the target; otherwise the message handler `name` of the component.
  void Add(Component* owner, std::string name, std::function<void()> call, float delay, float rate);
  void Cancel(const Component* owner);
  void Cancel(const Component* owner, std::string_view name);
  bool Has(const Component* owner) const;
  bool Has(const Component* owner, std::string_view name) const;
  std::size_t pendingCount() const;

  void RunDue();

 private:
  struct Entry {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double due;
    float rate;  // <= 0: once
    bool cancelled = false;
  };
  World& world_;
  std::vector<Entry> entries_;
  int running_ = 0;
};

}  // namespace hm
