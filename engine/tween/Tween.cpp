/*
 * Runs tweens started from code, which read a value through a getter and write it through a
 * setter. Start puts each one's TweenCore into the World's TweenRunner, its owner; the Tween
 * handed back holds only a weak pointer, so it may outlive the core and its calls then do nothing.
 * The runner's OnUpdate advances every core from the frame after its creation, which leaves time
 * to chain settings first. A tween ends by setting `dead`, and the runner drops it after its next
 * pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace hm {

namespace detail {

// A tween's settings and clock, whatever the type of its value; the subclass reads the start value
// and writes the eased one. `dead` is never cleared, so an ended tween can't be restarted, only
// replaced.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // --- settings ---
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  // Used instead of `ease` when set.
  std::function<float(float)> curve;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  // Multiplies whichever delta ignoreTimeScale picks.
  float timeScale = 1.0f;
  bool ignoreTimeScale = false;
  // Kept apart from `target`, which turns null when the object is destroyed: without the flag,
  // that would look like a tween that never had a target.
  bool hasTarget = false;
  Ref<RefTarget> target;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // --- state ---
  float elapsed = 0.0f;
  bool started = false;  // start value read
  bool dead = false;
  // The runner skips the tween during this frame.
  std::int64_t bornFrame = 0;

  // Advances by `dt` seconds (already scaled).
  void Advance(float dt) {
    // Ends without calling the setter or any handler, since the setter may use the destroyed
    // target.
    if (hasTarget && !target) { dead = true; return; }
    elapsed += dt;
    if (elapsed < delay) return;
    const bool first = !started;
    // Read once the delay is over, not at creation, so the tween starts from wherever the value is
    // by then.
    if (first) { Capture(); started = true; }
    const float played = elapsed - delay;
    // A duration of 2 with 3 loops finishes once 6 seconds have been played; -1 loops never get
    // there.
    const bool finished = loops >= 0 && (duration <= 0.0f || played >= duration * static_cast<float>(cycles()));
    if (!finished && dt <= 0.0f && !first) return;  // nothing moves while the clock stands still
    // Must come before the cycle arithmetic: at 6 played seconds that would give cycle 3 and local
    // 0, putting the value back at its start.
    if (finished) {
      Finish(true);
      return;
    }
    // With a duration of 2, 3.5 played seconds are cycle 1 with local 0.75. Yoyo runs odd cycles
    // backwards, so it uses 0.25.
    const float cycle = std::floor(played / duration);
    float local = (played - cycle * duration) / duration;
    if (loopType == LoopType::Yoyo && static_cast<std::int64_t>(cycle) % 2 == 1) local = 1.0f - local;
    Apply(Shape(local));
    if (onUpdate) onUpdate();
  }

  // Final value, update handler, then (optionally) the completion handler. Ends the tween first, so
  // that the handlers see it inactive and may start its replacement.
  void Finish(bool runOnComplete) {
    // Makes a second Complete or Kill do nothing, including one made by this tween's own handlers.
    if (dead) return;
    if (hasTarget && !target) { dead = true; return; }
    // A tween completed during its delay has no start value yet, and the interpolation needs one
    // even at the end.
    if (!started) { Capture(); started = true; }
    dead = true;
    // An even number of Yoyo cycles ends back at the start value: 2 loops end there, 3 at the end
    // value. An endless tween that is completed goes to the end value.
    const bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && cycles() % 2 == 0;
    Apply(Shape(endsBackwards ? 0.0f : 1.0f));
    if (onUpdate) onUpdate();
    if (runOnComplete && onComplete) onComplete();
  }

  // Kill's two ways: through Finish (with the handlers) or stopped where it is.
  void End(bool complete) {
    if (complete) {
      Finish(true);
    } else {
      dead = true;
    }
  }

 protected:
  // Called once, before the first Apply.
  virtual void Capture() = 0;
  virtual void Apply(float eased) = 0;

 private:
  int cycles() const { return std::max(loops, 1); }
  float Shape(float t) const { return curve ? curve(t) : EaseValue(ease, t); }
};

namespace {

// One overloaded name for every value type, so that ValueTween needs no specialisations.
float LerpValue(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }

template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Capture() override { start_ = getter_(); }
  // The getter isn't asked again, so changes made to the value by other code during the tween are
  // overwritten.
  void Apply(float eased) override { setter_(LerpValue(start_, end_, eased)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace

// Runs the World's tweens once per frame, after the components' Update. Lives on a hidden
// persistent object made on first use, so it ends with its World.
class TweenRunner final : public Component, public EngineSystem {
 public:
  static TweenRunner* Get(bool create);

  void Add(std::shared_ptr<TweenCore> core) { tweens_.push_back(std::move(core)); }
  // Dead tweens stay in the list until the next OnUpdate, so its size would count too many.
  std::size_t activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
  }
  template <class Fn> void ForEach(Fn fn) {
    // By index: handlers may start tweens (appended) while this runs.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      // Holds its own pointer because a handler that starts a tween can reallocate the vector. The
      // dead test is made on arrival, as an earlier handler may have ended this one.
      const std::shared_ptr<TweenCore> t = tweens_[i];
      if (!t->dead) fn(*t);
    }
  }

  void Awake() override { world()->AddSystem(this); }
  void OnDestroy() override {
    world()->RemoveSystem(this);
    // Drops the cores, so handles to them become inactive.
    tweens_.clear();
  }
  void OnUpdate(World& world) override {
    const World::TimeState& time = world.timeState();
    ForEach([&time](TweenCore& t) {
      // A new tween waits a frame, so it isn't charged for time before it existed. This also holds
      // for one started by a handler during this very pass.
      if (t.bornFrame == time.frameCount) return;
      const float base = t.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
      t.Advance(base * t.timeScale);
    });
    // Removal waits until the loop is over, so the indices stay valid for it and for a ForEach
    // that a handler starts inside it.
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
  }

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

// Returns the current World's runner, with the last one cached to avoid a search on each call. The
// cache is used only if its runner is alive and belongs to the current World.
TweenRunner* TweenRunner::Get(bool create) {
  static Ref<TweenRunner> current;
  World* world = World::Current();
  if (!world) return nullptr;
  if (current && current->world() == world) return current.Get();
  // Another World was current last time: this one may have its own runner already.
  if (TweenRunner* own = world->FindObjectOfType<TweenRunner>(true)) {
    current = own;
    return own;
  }
  // Queries and kills pass false, so they don't create a host object just to find no tweens.
  if (!create) return nullptr;
  SceneObject* host = world->CreateEngineHost("[Tweens]");
  current = host->AddComponent<TweenRunner>();
  return current.Get();
}

}  // namespace detail

namespace {

Tween Start(std::shared_ptr<detail::TweenCore> core, float duration) {
  detail::TweenRunner* runner = detail::TweenRunner::Get(true);
  if (!runner) {
    LogWarning("Tween refused: there is no World to run it");
    return {};
  }
  // A NaN or infinite duration counts as 0.
  core->duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
  core->bornFrame = Time::frameCount();
  // The handle must be made before the move below empties `core`.
  Tween handle{std::weak_ptr<detail::TweenCore>(core)};
  runner->Add(std::move(core));
  return handle;
}

template <class T>
Tween StartValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  // The empty handle returned on refusal accepts further chained calls and ignores them.
  if (!getter || !setter) {
    LogWarning("Tween refused: it needs both a getter and a setter");
    return {};
  }
  return Start(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

}  // namespace

// --- Tween ---

bool Tween::IsActive() const {
  const auto core = core_.lock();
  return core && !core->dead;
}

// Setters apply only to a live tween and otherwise just return the handle, so chains need no
// checks. A body must not hold a comma outside parentheses, as it would split the macro's
// argument.
#define HM_TWEEN_SET(body)                                   \
  if (const auto core = core_.lock(); core && !core->dead) { \
    body;                                                    \
  }                                                          \
  return *this

Tween& Tween::SetEase(Ease ease) { HM_TWEEN_SET(core->ease = ease); }
Tween& Tween::SetCurve(std::function<float(float)> curve) { HM_TWEEN_SET(core->curve = std::move(curve)); }
// Also works on a running tween, but shifts it: after 3 elapsed seconds, raising the delay from 0
// to 1 leaves 2 played.
Tween& Tween::SetDelay(float seconds) { HM_TWEEN_SET(core->delay = std::max(seconds, 0.0f)); }
// Zero loops count as one, and any negative count means forever.
Tween& Tween::SetLoops(int count, LoopType type) {
  HM_TWEEN_SET(core->loops = count < 0 ? -1 : std::max(count, 1); core->loopType = type);
}
// Zero holds the tween still; a negative scale becomes zero, so time can't run backwards.
Tween& Tween::SetTimeScale(float scale) { HM_TWEEN_SET(core->timeScale = std::max(scale, 0.0f)); }
Tween& Tween::SetIgnoreTimeScale(bool ignore) { HM_TWEEN_SET(core->ignoreTimeScale = ignore); }
// The target both ends the tween when it is destroyed and lets Tweens::Kill find it. Null unbinds
// it.
Tween& Tween::SetTarget(const RefTarget* target) {
  HM_TWEEN_SET(core->hasTarget = target != nullptr; core->target = const_cast<RefTarget*>(target));
}
Tween& Tween::OnUpdate(std::function<void()> handler) { HM_TWEEN_SET(core->onUpdate = std::move(handler)); }
Tween& Tween::OnComplete(std::function<void()> handler) { HM_TWEEN_SET(core->onComplete = std::move(handler)); }

#undef HM_TWEEN_SET

// Without `complete` the value stays where it is and no handler runs.
void Tween::Kill(bool complete) {
  const auto core = core_.lock();
  if (core && !core->dead) core->End(complete);
}

void Tween::Complete(bool runOnComplete) {
  // Held here: the handlers may drop the last other owner.
  if (const auto core = core_.lock()) core->Finish(runOnComplete);
}

// Includes the delay and counts scaled seconds. It goes back to 0 once the runner has dropped the
// tween.
float Tween::elapsed() const {
  const auto core = core_.lock();
  return core ? core->elapsed : 0.0f;
}

// --- Tweens ---

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return StartValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return StartValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return StartValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

// The lambdas hold a raw pointer, so SetTarget is essential: it stops the tween before they are
// called on a destroyed transform.
Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration).SetTarget(t);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration)
      .SetTarget(t);
}

// Doesn't end an earlier tween of the same property: both would write each frame, the newer one
// last. Kill the transform's tweens first to replace them.
Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration).SetTarget(t);
}

// Matches the exact object given to SetTarget; for Move, MoveLocal and Scale that is the
// Transform, not its SceneObject.
std::size_t Tweens::Kill(const RefTarget* target, bool complete) {
  detail::TweenRunner* runner = detail::TweenRunner::Get(false);
  if (!runner || !target) return 0;
  std::size_t n = 0;
  runner->ForEach([&](detail::TweenCore& t) {
    if (!t.hasTarget || t.target.Get() != target) return;
    ++n;
    t.End(complete);
  });
  return n;
}

// Ends every tween in place, without running its handlers.
void Tweens::KillAll() {
  if (detail::TweenRunner* runner = detail::TweenRunner::Get(false)) {
    runner->ForEach([](detail::TweenCore& t) { t.dead = true; });
  }
}

std::size_t Tweens::activeCount() {
  const detail::TweenRunner* runner = detail::TweenRunner::Get(false);
  return runner ? runner->activeCount() : 0;
}

}  // namespace hm
