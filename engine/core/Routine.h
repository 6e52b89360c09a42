#pragma once
// Resumable routines as C++20 coroutines. A function returning `Routine` may `co_await`:
//   NextFrame{}            the next frame's routine pass
//   EndOfFrame{}           the end of this frame (after rendering)
//   WaitSeconds{s}         s seconds of scaled time (never ends while the time scale is 0)
//   WaitRealSeconds{s}     s seconds of real time
//   WaitUntil{pred} / WaitWhile{pred}   checked once per frame
//   handle                 (a RoutineHandle) until that routine ends, however it ends
//   OtherRoutine()         runs it nested, now; the caller goes on when it ends
// Start one with `component->StartRoutine(Fn())`. Resumes happen in the frame's routine pass
// (World.h), never in the frame the wait began, except EndOfFrame. A routine ends when its object
// is deactivated or destroyed or its component destroyed; its frame is then destroyed cleanly.
// Careful: a capturing lambda that is itself the coroutine dies with its temporary; start routines
// from functions or member functions (parameters are copied into the routine's frame).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace hm {

class World;

namespace detail {
struct RoutineRecord;
enum class WaitKind { None, NextFrame, EndOfFrame, ScaledUntil, RealUntil, Until, While, Routine };
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, when nested
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }

  // Awaited inside another routine: runs nested.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// --- waits ---
namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
void Suspend(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> pred,
             std::uint64_t routine);
}  // namespace detail

struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const { detail::Suspend(h, detail::WaitKind::NextFrame, 0, {}, 0); }
};
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const { detail::Suspend(h, detail::WaitKind::EndOfFrame, 0, {}, 0); }
};
struct WaitSeconds : detail::WaitBase {
  double seconds = 0;
  explicit WaitSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    detail::Suspend(h, detail::WaitKind::ScaledUntil, seconds, {}, 0);
  }
};
struct WaitRealSeconds : detail::WaitBase {
  double seconds = 0;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    detail::Suspend(h, detail::WaitKind::RealUntil, seconds, {}, 0);
  }
};
struct WaitUntil : detail::WaitBase {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  void await_suspend(Routine::Handle h) { detail::Suspend(h, detail::WaitKind::Until, 0, std::move(pred), 0); }
};
struct WaitWhile : detail::WaitBase {
  std::function<bool()> pred;
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  void await_suspend(Routine::Handle h) { detail::Suspend(h, detail::WaitKind::While, 0, std::move(pred), 0); }
};
struct WaitRoutine : detail::WaitBase {
  RoutineHandle handle;
  void await_suspend(Routine::Handle h) const {
    detail::Suspend(h, detail::WaitKind::Routine, 0, {}, handle.id);
  }
  bool await_ready() const noexcept;  // true when that routine is not running
};
inline WaitRoutine operator co_await(RoutineHandle handle) { return WaitRoutine{{}, handle}; }

// The World's list of running routines.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const { return live_.size(); }
  std::uint64_t NextSeq() { return nextSeq_++; }

  void RunFramePass();  // every wait but EndOfFrame
  void RunEndOfFrame();

 private:
  void Resume(detail::RoutineRecord& r);
  void Finish(detail::RoutineRecord& r);
  void Compact();
  bool Due(const detail::RoutineRecord& r) const;

  World& world_;
  std::vector<std::unique_ptr<detail::RoutineRecord>> records_;
  std::unordered_map<std::uint64_t, detail::RoutineRecord*> live_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  int running_ = 0;  // passes in progress (compaction waits for them)
  bool dirty_ = false;
};

}  // namespace hm
