/*
 * Runs coroutines that belong to components and wait for frames, times, conditions or other
 * routines. Start creates a record and runs the routine to its first wait; Suspend notes in the
 * record what it waits for. RunFramePass and RunEndOfFrame later resume the records that are due,
 * and Finish retires them. Nested routines share the record of the outermost one. Records are
 * erased only by Compact, when no pass or start is under way, so references to them stay valid
 * while routines run.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace hm {
namespace detail {

// One per started routine chain. The scheduler holds it by pointer, so its address stays the same
// when the list grows.
struct RoutineRecord {
  std::uint64_t id = 0;
  World* world = nullptr;
  Component* owner = nullptr;  // null once stopped
  Routine root;
  std::coroutine_handle<> current;  // the innermost routine of the chain, where it waits
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> pred;
  std::uint64_t waitFor = 0;
  std::int64_t frame = 0;  // frame in which the wait began
  std::uint64_t seq = 0;   // order in which waits began
  bool running = false;
  bool stopRequested = false;
  bool failed = false;
  bool finished = false;
};

void Suspend(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> pred,
             std::uint64_t routine) {
  RoutineRecord* r = h.promise().record;
  // Without a record no scheduler drives this coroutine, so there is nothing to note.
  if (!r) return;
  // A nested routine may be the one waiting; resuming its handle directly continues the chain
  // where it stopped.
  r->current = h;
  r->kind = kind;
  r->pred = std::move(pred);
  r->waitFor = routine;
  const World::TimeState& t = r->world->timeState();
  r->frame = t.frameCount;
  r->seq = r->world->routines().NextSeq();
  // Stores a deadline, not a duration: at time 10 an amount of 2 makes the wait due once the time
  // reaches 12.
  if (kind == WaitKind::ScaledUntil) r->until = t.time + amount;
  if (kind == WaitKind::RealUntil) r->until = r->world->realtimeSinceStartup() + amount;
}

}  // namespace detail

// --- Routine ---

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The child takes over the parent's record, so its waits and its failure count for the whole
  // chain.
  detail::RoutineRecord* r = parent.promise().record;
  h_.promise().record = r;
  h_.promise().continuation = parent;
  if (r) r->current = h_;
  return h_;  // the nested routine runs now
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  detail::RoutineRecord* r = p.record;
  // After a failure the parent is not resumed. Control goes back to Resume, which sees finished
  // and ends the chain.
  if (p.continuation && r && !r->failed) {
    r->current = p.continuation;
    return p.continuation;
  }
  if (r) r->finished = true;  // the outermost routine ended, or a failure ends the whole chain
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception being handled, so that its type can be told apart.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  LogError("a routine failed and was ended: " + what);
  if (record) record->failed = true;
}

// True means no suspension: without a world, or once the awaited routine is over, the caller goes
// straight on.
bool WaitRoutine::await_ready() const noexcept {
  World* w = World::Current();
  return !w || !w->routines().IsRunning(handle);
}

// --- scheduler ---

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  SceneObject* o = owner ? owner->sceneObject() : nullptr;
  if (!o || !o->activeInHierarchy() || owner->destroying_) {
    LogWarning("a routine was not started: '" + (o ? o->name() : std::string()) + "' is inactive");
    return {};
  }
  auto made = std::make_unique<detail::RoutineRecord>();
  detail::RoutineRecord* r = made.get();
  r->id = nextId_++;
  r->world = &world_;
  r->owner = owner;
  r->root = std::move(routine);
  // Must be set before the first resume, since Suspend and nested awaits find the record through
  // the promise.
  r->root.h_.promise().record = r;
  r->current = r->root.h_;
  ++owner->routineCount_;
  live_[r->id] = r;
  records_.push_back(std::move(made));
  const RoutineHandle handle{r->id};
  // While this is above zero Compact erases nothing. It is a count because a running routine may
  // start another.
  ++running_;
  // Runs up to the first wait before Start returns, so the handle may name a routine that has
  // already ended.
  Resume(*r);
  --running_;
  Compact();
  return handle;
}

void RoutineScheduler::Resume(detail::RoutineRecord& r) {
  // The old wait is cleared before resuming; doing so afterwards would wipe out the one that the
  // routine has just begun.
  r.kind = detail::WaitKind::None;
  r.pred = nullptr;
  r.running = true;
  r.current.resume();
  r.running = false;
  // Also completes a Stop that arrived while the routine was executing.
  if (r.stopRequested || r.finished || r.root.done()) Finish(r);
}

// May run twice for one record: first during execution, where it only detaches the owner and the
// id, then from Resume to destroy the frames. Clearing the owner keeps its count from dropping
// twice.
void RoutineScheduler::Finish(detail::RoutineRecord& r) {
  if (r.owner) {
    --r.owner->routineCount_;
    r.owner = nullptr;
  }
  live_.erase(r.id);
  r.stopRequested = true;
  if (r.running) return;  // its frame is destroyed once it next waits
  r.pred = nullptr;
  // Moved out first, so a destructor that calls back finds a record whose root is already empty.
  Routine frames = std::move(r.root);  // destroyed here; locals' destructors may call back in
  dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = live_.find(handle.id);
  if (it != live_.end()) Finish(*it->second);
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  // Goes by index, because Finish can run code that adds records; it stops early once the owner's
  // count reaches 0.
  for (std::size_t i = 0; i < records_.size() && owner->routineCount_ > 0; ++i) {
    detail::RoutineRecord& r = *records_[i];
    if (r.owner == owner) Finish(r);
  }
}

void RoutineScheduler::StopEverything() {
  for (std::size_t i = 0; i < records_.size(); ++i) Finish(*records_[i]);
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return live_.contains(handle.id); }

// Tells whether a wait is over. An empty condition counts as met, so such a routine does not hang.
bool RoutineScheduler::Due(const detail::RoutineRecord& r) const {
  const World::TimeState& t = world_.timeState();
  if (r.frame >= t.frameCount) return false;  // never in the frame the wait began
  switch (r.kind) {
    case detail::WaitKind::NextFrame: return true;
    case detail::WaitKind::ScaledUntil: return t.time >= r.until;
    case detail::WaitKind::RealUntil: return world_.realtimeSinceStartup() >= r.until;
    case detail::WaitKind::Until: return !r.pred || r.pred();
    case detail::WaitKind::While: return !r.pred || !r.pred();
    case detail::WaitKind::Routine: return !IsRunning({r.waitFor});
    case detail::WaitKind::None:
    // End-of-frame waits are resumed by RunEndOfFrame alone.
    case detail::WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::RunFramePass() {
  ++running_;
  // The length is fixed here, so routines started during the pass are not visited; Start has
  // already run them to their first wait.
  const std::size_t n = records_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineRecord& r = *records_[i];
    if (!r.owner || r.running || r.stopRequested) continue;
    // Routines of an inactive object are held, not ended. Their deadlines do not move, so a timed
    // wait may be due as soon as the object is active again.
    if (!r.owner->sceneObject()->activeInHierarchy()) continue;
    bool due = false;
    try {
      // The condition is the routine's own code and may throw; that ends this routine and leaves
      // the pass running.
      due = Due(r);
    } catch (const std::exception& e) {
      LogError(std::string("a routine's wait condition failed and the routine was ended: ") + e.what());
      Finish(r);
      continue;
    }
    if (due) Resume(r);
  }
  --running_;
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  ++running_;
  const std::size_t n = records_.size();
  // Waits numbered from this value on are left for a later pass.
  const std::uint64_t before = nextSeq_;
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineRecord& r = *records_[i];
    if (!r.owner || r.running || r.stopRequested) continue;
    if (r.kind == detail::WaitKind::EndOfFrame && r.seq < before) Resume(r);
  }
  --running_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (running_ > 0 || !dirty_) return;
  // A record goes only when it is stopped, not executing and its frames have been moved out.
  std::erase_if(records_, [](const auto& r) { return r->stopRequested && !r->running && !r->root.valid(); });
  dirty_ = false;
}

}  // namespace hm
