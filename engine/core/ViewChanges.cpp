/*
 * Keeps the components that wait for a view change in one list of Refs, without duplicates, and
 * empties it when the change comes.
 */
#include "engine/core/ViewChanges.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
namespace {

// The engine runs its worlds on one thread.
std::vector<Ref<Component>>& Sleepers() {
  static std::vector<Ref<Component>> sleepers;
  return sleepers;
}

}  // namespace

void WakeOnViewChange(Component& sleeper) {
  std::vector<Ref<Component>>& sleepers = Sleepers();
  bool held = false;
  std::erase_if(sleepers, [&](const Ref<Component>& r) {
    const Component* c = r.Get();
    held = held || c == &sleeper;
    return !c;
  });
  if (!held) sleepers.emplace_back(&sleeper);
}

void NoteViewChange() {
  std::vector<Ref<Component>> woken;
  // The list is taken out first, so a component that asks again while being woken waits for the
  // next change.
  woken.swap(Sleepers());
  for (const Ref<Component>& r : woken) {
    if (Component* c = r.Get()) c->WakeUpdate();
  }
}

}  // namespace hm
