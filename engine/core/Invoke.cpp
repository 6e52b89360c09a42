/*
 * Keeps delayed calls in one unsorted list that RunDue scans in full, in the order they were added
 * and not by due time. Cancelling only marks an entry; removal happens at the end of RunDue, which
 * keeps indices valid while a running call adds or cancels others.
 */
#include "engine/core/Invoke.h"

#include "engine/core/internal/Guarded.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/World.h"

namespace hm {

void InvokeScheduler::Add(Component* owner, std::string name, std::function<void()> call, float delay,
                          float rate) {
  if (!owner) return;
  // Counted from the time of the request, with a negative delay taken as 0: at time 10, a delay of
  // 0.5 is due at 10.5 and a delay of -1 at 10.
  const double due = world_.timeState().time + std::max(0.0f, delay);
  entries_.push_back({Ref<Component>(owner), std::move(name), std::move(call), due, rate});
}

void InvokeScheduler::Cancel(const Component* owner) {
  for (Entry& e : entries_) {
    if (e.owner.Get() == owner) e.cancelled = true;
  }
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view name) {
  for (Entry& e : entries_) {
    if (e.owner.Get() == owner && e.name == name) e.cancelled = true;
  }
}

bool InvokeScheduler::Has(const Component* owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [owner](const Entry& e) { return !e.cancelled && e.owner.Get() == owner; });
}

bool InvokeScheduler::Has(const Component* owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [owner, name](const Entry& e) {
    return !e.cancelled && e.owner.Get() == owner && e.name == name;
  });
}

std::size_t InvokeScheduler::pendingCount() const {
  // Entries whose owner is gone may still be in the list until the next RunDue, so they are left
  // out here.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled && e.owner; }));
}

void InvokeScheduler::RunDue() {
  // Counts nested runs, so that an inner one does not erase entries the outer loop still indexes.
  ++running_;
  const double now = world_.timeState().time;
  const std::size_t n = entries_.size();  // calls added meanwhile wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].cancelled) continue;
    Component* owner = entries_[i].owner.Get();
    if (!owner) { entries_[i].cancelled = true; continue; }
    if (entries_[i].due > now) continue;
    // A repeating call is rescheduled before it runs, so it may cancel itself.
    const bool repeats = entries_[i].rate > 0.0f;
    // Steps from the due time and not from now, so late frames cause no drift. With due 1.0, rate
    // 0.5 and now 2.2, it runs once and becomes due at 1.5; the missed runs then follow one per
    // frame.
    if (repeats) entries_[i].due += entries_[i].rate;
    else entries_[i].cancelled = true;
    if (entries_[i].name.empty()) {
      const std::function<void()> call = entries_[i].call;  // the vector may grow during the call
      detail::Guarded(*owner, "Invoke", call);
    } else {
      // Copied for the same reason as the function above: the handler may add calls and move the
      // entries.
      const std::string name = entries_[i].name;
      if (!SendMessageTo(owner, name)) {
        LogWarning("Invoke: '" + owner->name() + "' has no handler '" + name + "'");
      }
    }
  }
  --running_;
  if (running_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace hm
