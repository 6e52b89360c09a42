/*
 * Owns the scenes and their objects and drives them frame by frame. Step moves the clock, runs
 * starts, fixed steps, updates and rendering in a fixed order, and leaves queued destroys, scene
 * loads and the compaction of the update list to the end. Sync decides when a component gets
 * Awake, OnEnable and OnDisable; its slot in updateList_ and the due bits follow that state and
 * tell RunUpdates whom to call. Callbacks may create, disable or destroy objects in the middle of
 * all this, so flags are set before a callback runs and several walks go over Refs taken
 * beforehand.
 */
#include "engine/core/World.h"

#include "engine/core/internal/Guarded.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hm {
namespace {

World* g_current = nullptr;

// Callbacks may destroy what a walk is visiting, so walks hold Refs to what they still have to visit.
std::vector<Ref<Component>> Snapshot(const SceneObject& o) {
  std::vector<Ref<Component>> out;
  for (Component* c : o.components()) out.emplace_back(c);
  return out;
}

// Parents come before their children in the result. DestroyTree relies on this: read backwards,
// the list frees children first.
void CollectTree(SceneObject* o, std::vector<SceneObject*>& out) {
  out.push_back(o);
  for (Transform* child : o->transform()->children()) CollectTree(child->sceneObject(), out);
}

// Callbacks may keep making objects or asking for more destroys; the limit ends such a chain
// instead of looping forever.
constexpr int kMaxDestroyPasses = 16;

}  // namespace

World::World(std::unique_ptr<RealClock> clock)
    : previous_(g_current),
      clock_(clock ? std::move(clock) : std::make_unique<SteadyRealClock>()),
      persistent_(std::make_unique<Scene>()),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      invokes_(std::make_unique<InvokeScheduler>(*this)) {
  // The World made last is the current one. The one before it is kept in previous_ and comes back
  // when this one ends.
  g_current = this;
  time_.startRealTime = clock_->Seconds();
  lastFrameReal_ = time_.startRealTime;
  persistent_->name_ = "Persistent";
  // A scene exists from the start, so objects created before the first load have an active scene
  // to go to.
  auto startup = std::make_unique<Scene>();
  activeScene_ = startup.get();
  scenes_.push_back(std::move(startup));
}

World::~World() {
  // Objects end with their callbacks while this World is still current, so OnDestroy may use it.
  for (int pass = 0; pass < kMaxDestroyPasses && !objects_.empty(); ++pass) {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& s : scenes_) roots.insert(roots.end(), s->roots_.begin(), s->roots_.end());
    roots.insert(roots.end(), persistent_->roots_.begin(), persistent_->roots_.end());
    for (const Ref<SceneObject>& root : roots) DestroyImmediate(root.Get());
  }
  routines_->StopEverything();
  // Objects that callbacks still made in the last pass are freed here without DestroyTree, so they
  // get no OnDisable or OnDestroy from it.
  objects_.clear();
  g_current = g_current == this ? previous_ : g_current;
}

World* World::Current() { return g_current; }

double World::realtimeSinceStartup() const { return clock_->Seconds() - time_.startRealTime; }

// --- frames ---

template <class Fn>
void World::ForEachSystem(Fn fn) {
  // A system may add or remove systems: added ones wait for the next pass, removed ones leave a
  // hole until the pass ends, so the frame loop copies nothing.
  ++systemPasses_;
  const std::size_t n = systems_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (EngineSystem* s = systems_[i]) fn(*s);
  }
  // Only the outermost pass closes the holes: a nested one would shift the entries under the index
  // the outer pass is still using.
  if (--systemPasses_ == 0) std::erase(systems_, nullptr);
}

void World::Frame() {
  const double now = clock_->Seconds();
  const double delta = now - lastFrameReal_;
  lastFrameReal_ = now;
  Step(static_cast<float>(delta));
}

void World::Step(float deltaTime) {
  // A delta that is NaN, infinite or negative counts as 0, so neither clock runs backwards or is
  // spoiled for good by one bad value.
  if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
  ++time_.frameCount;
  time_.unscaledDeltaTime = deltaTime;
  // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a stall of 3 seconds
  // gives a deltaTime of 0.2, while unscaledDeltaTime stays 3.
  time_.deltaTime = std::min(deltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.unscaledTime += deltaTime;
  time_.time += time_.deltaTime;

  ForEachSystem([this](EngineSystem& s) { s.OnInput(*this); });
  // Before the frame's updates, since a slot runs only once its component has started. A component
  // enabled later in the frame waits for the next one, both for Start and for its updates.
  RunStarts();
  RunFixedSteps();
  RunUpdates<&Component::Update, Component::kBaseUpdate>();
  ForEachSystem([this](EngineSystem& s) { s.OnUpdate(*this); });
  invokes_->RunDue();
  routines_->RunFramePass();
  RunUpdates<&Component::LateUpdate, Component::kBaseLateUpdate>();
  ForEachSystem([this](EngineSystem& s) { s.OnLateUpdate(*this); });
  ForEachSystem([this](EngineSystem& s) { s.OnRender(*this); });
  routines_->RunEndOfFrame();
  // Destroys wait until rendering and the end-of-frame routines are over, so an object marked
  // during the frame lives through all of it.
  RunDeferredDestroys();
  RunSceneSwitch();
  // Last, as slots may change places only while no RunUpdates walk holds an index into the list.
  CompactUpdateList();
}

void World::RunStarts() {
  std::vector<Ref<Component>> pending;
  // Swapped out, so a component enabled by another's Start lands in the fresh list and starts next
  // frame.
  pending.swap(pendingStart_);
  for (const Ref<Component>& ref : pending) {
    Component* c = ref.Get();
    // A component switched off and on again before its Start is queued twice; started_ makes the
    // second entry do nothing.
    if (!c || c->started_ || !c->enabledCalled_) continue;  // re-queued by its next OnEnable
    // The flag and the slot are settled before the call, because Start may destroy the component
    // and this loop must not touch it afterwards.
    c->started_ = true;
    SyncUpdateSlot(*c);
    detail::Guarded(*c, "Start", [c] { c->Start(); });
  }
}

void World::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  // Adds up scaled time, so a time scale of 0 stops the fixed steps as well.
  fixedAccumulator_ += time_.deltaTime;
  // Never more than a maximum delta's worth of steps in one frame: a long stall drops its backlog.
  const int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step - 1e-6)));
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short of a whole step still count as
  // one.
  while (fixedAccumulator_ + 1e-7 >= step && steps < maxSteps) {
    fixedAccumulator_ -= step;
    ++steps;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    RunUpdates<&Component::FixedUpdate, Component::kBaseFixedUpdate>();
    ForEachSystem([this](EngineSystem& s) { s.OnFixedStep(*this, time_.fixedDeltaTime); });
    time_.inFixedStep = false;
  }
  // After a capped frame at most one step stays owed. With a step of 0.02 and 0.5 still in the
  // accumulator, 0.02 is kept and 0.48 is dropped.
  if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, step);
  fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
}

// Calls one per-frame callback on each due component in slot order, guided by the due bits of that
// pass. Slots are read by index each time, never through a kept reference, since a callback that
// adds components can grow updateList_ and move its storage.
template <void (Component::*Callback)(), std::uint8_t BaseBit>
void World::RunUpdates() {
  const std::size_t n = updateList_.size();  // components added meanwhile wait for their Start
  const std::vector<std::uint64_t>& due = due_[std::countr_zero(BaseBit)];
  for (std::size_t word = 0; word * 64 < n && word < due.size(); ++word) {
    // Each component is a cache miss: the word's are all asked for at once, not one after another.
    for (std::uint64_t ahead = due[word]; ahead != 0; ahead &= ahead - 1) {
      const std::size_t j = word * 64 + static_cast<unsigned>(std::countr_zero(ahead));
      if (j >= n) break;
      __builtin_prefetch(updateList_[j].component);
    }
    // After each call the word is read again with the slots up to the current one masked off. For
    // bit 5, (2 << 5) - 1 is 63, which removes bits 0 to 5; for bit 63 the shift overflows to 0
    // and the mask removes the whole word, which ends the loop.
    for (std::uint64_t bits = due[word]; bits != 0;) {
      const auto bit = static_cast<unsigned>(std::countr_zero(bits));
      const std::size_t i = word * 64 + bit;
      if (i >= n) break;
      // A due bit stands for a slot with a component that runs (MarkDue and SyncUpdateSlot keep
      // it so at every change), so the component is first touched by its call.
      Component* c = updateList_[i].component;
      detail::Guarded(*c, "update", [c] { (c->*Callback)(); });
      // The slot is cleared before a component destroyed meanwhile is freed.
      if (updateList_[i].component == c && (c->baseCallbacks_ & BaseBit)) [[unlikely]] {
        // A component whose baseCallbacks_ has this bit is left out of the pass from now on. Once
        // all the bits of kAllBase are set, CompactUpdateList gives up the slot altogether.
        updateList_[i].skip |= BaseBit;
        MarkDue(i);
        if (updateList_[i].skip == Component::kAllBase) updateListDirty_ = true;
      }
      // The callback may have started or stopped later slots of this word.
      bits = due[word] & ~((std::uint64_t{2} << bit) - 1);
    }
  }
}

namespace {
// Whether a slot runs in pass k; the bits of the due words say no more than this.
template <class Slot> bool DueIn(const Slot& slot, int k) {
  return slot.component && slot.runs && !((slot.skip | slot.rest) & (1u << k));
}
}  // namespace

// Brings the slot's bit up to date for all three passes. Slot 70, for example, is bit 6 of word 1.
// After a change to a slot's component, runs, skip or rest this has to run, or the pass would skip
// a live component or call through an empty slot.
void World::MarkDue(std::size_t i) {
  const UpdateSlot& slot = updateList_[i];
  const std::uint64_t mask = std::uint64_t{1} << (i % 64);
  for (int k = 0; k < 3; ++k) {
    std::vector<std::uint64_t>& due = due_[k];
    if (due.size() <= i / 64) due.resize(i / 64 + 1, 0);
    const bool on = DueIn(slot, k);
    due[i / 64] = on ? due[i / 64] | mask : due[i / 64] & ~mask;
  }
}

void World::RebuildDue(std::size_t from) {
  // Slots before `from` kept their places and their bits; a battle compacts most frames (shot
  // pop-ups come and go), and a walk of every slot was a twentieth of its HUD's frame.
  const std::size_t n = updateList_.size();
  const std::size_t words = (n + 63) / 64;
  const std::size_t firstWord = from / 64;
  // With from = 70, firstWord is 1 and kept is (1 << 6) - 1 = 63, which saves the bits of slots 64
  // to 69 and clears the rest of that word.
  const std::uint64_t kept = from % 64 ? (std::uint64_t{1} << (from % 64)) - 1 : 0;
  for (std::vector<std::uint64_t>& due : due_) {
    due.resize(words, 0);
    if (firstWord < words) due[firstWord] &= kept;
    // The min keeps the start of the fill inside the vector when compaction removed only slots at
    // the very end and firstWord + 1 lies past the last word.
    std::fill(due.begin() + static_cast<std::ptrdiff_t>(std::min(firstWord + 1, words)), due.end(), 0);
  }
  for (std::size_t i = from; i < n; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    for (int k = 0; k < 3; ++k) {
      if (DueIn(updateList_[i], k)) due_[k][i / 64] |= bit;
    }
  }
}

// Closes the holes left by released slots and renumbers the components that moved. It keeps the
// order of the remaining slots, and so the order in which components are updated.
void World::CompactUpdateList() {
  if (!updateListDirty_) return;
  // A component that leaves every per-frame callback empty never needs its slot again.
  const auto dropped = [](const UpdateSlot& s) { return !s.component || s.skip == Component::kAllBase; };
  // Slots before the first hole keep their places: new components (and most holes) are at the end.
  const auto first = std::find_if(updateList_.begin(), updateList_.end(), dropped);
  // Components that lose their slot while still alive must be told before remove_if overwrites the
  // entries. Otherwise a later SyncUpdateSlot would write into a slot that now belongs to another
  // component.
  for (auto it = first; it != updateList_.end(); ++it) {
    if (it->component && it->skip == Component::kAllBase) it->component->updateIndex_ = Component::kNoUpdateSlot;
  }
  const auto from = static_cast<std::size_t>(first - updateList_.begin());
  updateList_.erase(std::remove_if(first, updateList_.end(), dropped), updateList_.end());
  for (std::size_t i = from; i < updateList_.size(); ++i) updateList_[i].component->updateIndex_ = i;
  RebuildDue(from);
  updateListDirty_ = false;
}

// --- objects ---

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
  SceneObject* o = owned.get();
  // Each object knows its place in objects_, which lets FreeObject remove it without a search.
  o->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  // A parent from another World is ignored and the object becomes a root. Roots go to the scene
  // being built, if there is one, and otherwise to the active scene.
  if (parent && parent->sceneObject()->world() == this) {
    o->transform_->parent_ = parent;
    parent->children_.push_back(o->transform_.get());
    o->scene_ = parent->sceneObject()->scene_;
    o->activeInHierarchy_ = parent->sceneObject()->activeInHierarchy_;
  } else {
    AddRoot(o, buildingScene_ ? buildingScene_ : activeScene_);
  }
  return o;
}

// Pauses or resumes Update alone; FixedUpdate and LateUpdate go on. The state is kept in rest,
// apart from skip, because a resting component must keep its slot through compaction to be woken
// later.
void World::SetUpdateRest(const Component& c, bool resting) {
  if (c.updateIndex_ == Component::kNoUpdateSlot) return;
  UpdateSlot& slot = updateList_[c.updateIndex_];
  const std::uint8_t rest = resting ? Component::kBaseUpdate : 0;
  if (slot.rest == rest) return;
  slot.rest = rest;
  MarkDue(c.updateIndex_);
}

bool World::UpdateResting(const Component& c) const {
  return c.updateIndex_ != Component::kNoUpdateSlot && updateList_[c.updateIndex_].rest != 0;
}

// Asking again for the same pair adds nothing. watched_ marks the transform, so that FreeObject
// searches chainWatches_ only for transforms that have been watched.
void World::WatchChain(const Transform& t, Component& sleeper) {
  const bool held = std::ranges::any_of(chainWatches_, [&](const auto& w) { return w.first == &t && w.second.Get() == &sleeper; });
  if (!held) chainWatches_.emplace_back(&t, Ref<Component>(&sleeper));
  t.watched_ = true;
}

// Each watch serves once: it is removed as its component is woken, so a component that wants the
// next move too has to ask again.
void World::WakeChainWatchers(const Transform& t) {
  t.watched_ = false;
  // Watches of components gone meanwhile are dropped on the way.
  std::erase_if(chainWatches_, [&](const auto& w) {
    Component* c = w.second.Get();
    if (c && w.first == &t) c->WakeUpdate();
    return !c || w.first == &t;
  });
}

// Leaves a hole instead of erasing, since this can happen in the middle of RunUpdates, whose
// indices must stay valid until the frame's end.
void World::ReleaseUpdateSlot(Component& c) {
  if (c.updateIndex_ == Component::kNoUpdateSlot) return;
  updateList_[c.updateIndex_].component = nullptr;
  MarkDue(c.updateIndex_);
  c.updateIndex_ = Component::kNoUpdateSlot;
  updateListDirty_ = true;
}

void World::SyncUpdateSlot(const Component& c) {
  if (c.updateIndex_ == Component::kNoUpdateSlot) return;
  updateList_[c.updateIndex_].runs = c.started_ && c.enabledCalled_ && !c.destroying_;
  MarkDue(c.updateIndex_);
}

void World::OnComponentAttached(Component* c) {
  // A remembered failed search must not hide the new component, so the misses whose type it
  // matches are dropped.
  ForgetMisses([c](const FindMiss& m) { return m.cast(c) != nullptr; });
  c->updateIndex_ = updateList_.size();
  // The slot starts out not running; SyncUpdateSlot turns it on once the component is both started
  // and enabled.
  updateList_.push_back({c, 0, 0, false});
  MarkDue(c->updateIndex_);
  Sync(c);
}

// Brings a component in line with its object's active state and its own enabled flag. Awake comes
// once, the first time it is active; OnEnable and OnDisable follow only when the wanted state
// differs from enabledCalled_, so calling this again without a change does nothing. Each flag is
// set before its callback, so a nested Sync from inside the callback does not repeat it.
void World::Sync(Component* c) {
  SceneObject* o = c->object_;
  const bool active = o->activeInHierarchy_ && !c->destroying_;
  Ref<Component> alive(c);
  if (active && !c->awoken_) {
    // During a build nothing wakes yet. EndBuild calls Sync again, which then judges the component
    // by its state at that time.
    if (buildDepth_ > 0) {
      pendingWake_.push_back(alive);
      return;
    }
    c->awoken_ = true;
    detail::Guarded(*c, "Awake", [c] { c->Awake(); });
    if (!alive) return;
  }
  // Worked out after Awake, which may have disabled the component, switched off its object or
  // begun its destruction.
  const bool enable = c->enabled_ && o->activeInHierarchy_ && !c->destroying_ && c->awoken_;
  if (enable && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    SyncUpdateSlot(*c);
    if (!c->started_) pendingStart_.push_back(alive);
    detail::Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
  } else if (!enable && c->enabledCalled_) {
    c->enabledCalled_ = false;
    SyncUpdateSlot(*c);
    detail::Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
  }
  // Disabling a component alone leaves its routines running; they stop only when its object
  // becomes inactive. alive is tested first because the callbacks above may have destroyed the
  // component and its object.
  if (alive && !o->activeInHierarchy_ && c->routineCount_ > 0) routines_->StopAll(c);
}

// Works in two steps: first the flags of the whole subtree, then the callbacks. An OnEnable or
// OnDisable that looks at other objects in the tree therefore finds them already in their new
// state.
void World::PropagateActive(SceneObject* object) {
  std::vector<Ref<SceneObject>> changed;
  auto walk = [&changed](auto& self, SceneObject* o, bool parentActive) -> void {
    const bool now = o->activeSelf_ && parentActive;
    // A child switched off itself stays inactive when its parent is turned on, so the walk stops
    // there and its subtree gets no callbacks.
    if (now == o->activeInHierarchy_) return;  // nothing below changes either
    o->activeInHierarchy_ = now;
    changed.emplace_back(o);
    for (Transform* child : o->transform_->children()) self(self, child->sceneObject(), now);
  };
  const Transform* parent = object->transform_->parent();
  walk(walk, object, parent ? parent->sceneObject()->activeInHierarchy_ : true);
  if (!changed.empty() && object->activeInHierarchy_) {
    // Only misses of searches over active objects are at stake; a search that includes inactive
    // ones could have found this tree before.
    ForgetMisses([object](const FindMiss& m) { return !m.includeInactive && object->FindInChildren(m.cast, false); });
  }
  for (const Ref<SceneObject>& ref : changed) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    for (const Ref<Component>& c : Snapshot(*o)) {
      // Sync reads the current flags, so if an earlier callback has switched the tree back
      // meanwhile, the later components follow that newer state.
      if (c) Sync(c.Get());
    }
  }
}

// Pop-ups are made and turned on every frame: only a search that the new part answers is forgotten.
template <class Answers>
void World::ForgetMisses(Answers answers) {
  // Entries from an older epoch no longer answer anything in FindFirst, so they are cleared out
  // along the way.
  std::erase_if(findMisses_, [&](const FindMiss& m) { return m.epoch != findableEpoch_ || answers(m); });
}

void World::AddRoot(SceneObject* object, Scene* scene) {
  ForgetMisses([object](const FindMiss& m) { return object->FindInChildren(m.cast, m.includeInactive) != nullptr; });
  SetSceneOfTree(object, scene);
  scene->roots_.push_back(object);
}

void World::RemoveRoot(SceneObject* object) {
  if (object->scene_) std::erase(object->scene_->roots_, object);
}

void World::MoveRoot(SceneObject* object, std::size_t index) {
  auto& roots = object->scene_->roots_;
  auto it = std::find(roots.begin(), roots.end(), object);
  if (it == roots.end()) return;
  roots.erase(it);
  // The index counts places after the removal and is capped at the end: with roots A, B, C, D,
  // moving A to 2 gives B, C, A, D.
  roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots.size())), object);
}

void World::SetSceneOfTree(SceneObject* object, Scene* scene) {
  if (object->scene_ != scene) SceneObject::Reshaped();
  object->scene_ = scene;
  for (Transform* child : object->transform_->children()) SetSceneOfTree(child->sceneObject(), scene);
}

void World::Destroy(SceneObject* object, float delay) {
  if (!object || object->destroying_) return;
  // Only queued; RunDeferredDestroys acts at the end of the frame. A negative delay counts as 0,
  // and the due time is on the scaled clock, so a delayed destroy waits while the time scale is 0.
  pendingDestroy_.push_back({Ref<RefTarget>(object), true, time_.time + std::max(0.0f, delay)});
}

void World::Destroy(Component* component, float delay) {
  if (!component || component->destroying_) return;
  pendingDestroy_.push_back({Ref<RefTarget>(component), false, time_.time + std::max(0.0f, delay)});
}

void World::RunDeferredDestroys() {
  // An OnDestroy may queue further destroys, and those already due go in the next pass of the same
  // frame. What is left after the last pass stays queued for the next frame.
  for (int pass = 0; pass < kMaxDestroyPasses && !pendingDestroy_.empty(); ++pass) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (PendingDestroy& p : pendingDestroy_) (p.dueTime <= time_.time ? due : later).push_back(std::move(p));
    pendingDestroy_ = std::move(later);
    if (due.empty()) return;
    for (const PendingDestroy& p : due) {
      RefTarget* t = p.target.Get();
      if (!t) continue;
      if (p.isObject) DestroyImmediate(static_cast<SceneObject*>(t));
      else DestroyImmediate(static_cast<Component*>(t));
    }
  }
}

void World::DestroyImmediate(SceneObject* object) {
  if (!object || object->destroying_) return;
  DestroyTree(object);
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->destroying_) return;
  DestroyComponentNow(component);
}

// Ends an object and everything below it in four rounds: mark all, disable all, call OnDestroy on
// all, then free. Until the last round the collected objects still exist in memory, so callbacks
// can reach one another.
void World::DestroyTree(SceneObject* object) {
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  for (SceneObject* o : tree) {
    // With the whole tree marked first, a callback that asks to destroy one of these objects again
    // is ignored, and their slots stop running at once.
    o->destroying_ = true;
    for (Component* c : o->components()) {
      c->destroying_ = true;
      SyncUpdateSlot(*c);
    }
  }
  // Disable everything first, then destroy: no OnDestroy sees a sibling still enabled.
  for (SceneObject* o : tree) {
    for (Component* c : o->components()) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        SyncUpdateSlot(*c);
        detail::Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
      }
      routines_->StopAll(c);
      invokes_->Cancel(c);
    }
  }
  for (SceneObject* o : tree) {
    for (Component* c : o->components()) {
      // A component that never got Awake gets no OnDestroy either, so the two stay paired.
      if (c->awoken_) detail::Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
      routines_->StopAll(c);  // in case OnDestroy started one
      invokes_->Cancel(c);
    }
  }
  object->transform_->Unlink();
  // For a tree A > B > C the order is C, B, A, so each parent's list is already rid of these
  // children when its turn comes.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) FreeObject(*it);
}

void World::FreeObject(SceneObject* o) {
  engineHosts_.erase(o);
  // Watches are keyed by the transform's address. They go before the memory does, or a later
  // transform at the same address would inherit them.
  if (o->transform_->watched_) {
    std::erase_if(chainWatches_, [o](const auto& w) { return w.first == o->transform_.get(); });
  }
  // Children attached to a dying object by its callbacks survive as roots.
  while (!o->transform_->children_.empty()) {
    Transform* child = o->transform_->children_.back();
    if (child->sceneObject()->destroying_) {
      child->parent_ = nullptr;
      // A chain stamp the child kept was worked out with this parent in the chain and no longer
      // holds.
      child->ForgetChain();
      o->transform_->children_.pop_back();
    } else {
      child->SetParent(nullptr, true);
    }
  }
  if (o->transform_->parent_) o->transform_->Unlink();
  for (const auto& c : o->components_) ReleaseUpdateSlot(*c);
  const std::size_t index = o->worldIndex_;
  std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
  // The last object fills the gap: freeing index 2 of 5 moves index 4 to 2 and updates its
  // worldIndex_. The order of objects_ therefore means nothing. Freeing the last one skips the
  // move.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->worldIndex_ = index;
  }
  objects_.pop_back();
  ++objectsFreed_;
  // The object has left every list here by now, while owned keeps its memory until the function
  // returns.
  owned->Kill();
  owned->transform_->Kill();
  for (const auto& c : owned->components_) c->Kill();
}

void World::DestroyComponentNow(Component* c) {
  c->destroying_ = true;
  SyncUpdateSlot(*c);
  // With destroying_ set, Sync finds that the component should be off and calls OnDisable if it
  // was on; it can no longer trigger Awake.
  Sync(c);
  routines_->StopAll(c);
  invokes_->Cancel(c);
  if (c->awoken_) detail::Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
  // Stopped a second time because OnDestroy may have started a routine or an invoke.
  routines_->StopAll(c);
  invokes_->Cancel(c);
  SceneObject* o = c->object_;
  ReleaseUpdateSlot(*c);
  auto it = std::find_if(o->components_.begin(), o->components_.end(),
                         [c](const auto& p) { return p.get() == c; });
  if (it == o->components_.end()) return;
  // Taken out of the list before the erase, so the component outlives its entry and is freed only
  // at the end of this function.
  std::unique_ptr<Component> owned = std::move(*it);
  o->components_.erase(it);
  SceneObject::Reshaped();
  owned->Kill();
}

void World::DestroyAllRootsExcept(const std::unordered_set<std::string>& keep) {
  std::vector<Scene*> scenes = loadedScenes();
  scenes.push_back(persistent_.get());
  for (Scene* s : scenes) {
    for (SceneObject* root : s->roots_) {
      // Destroy only queues, so roots_ does not change under this loop.
      if (!keep.contains(root->name()) && !IsEngineHost(root)) Destroy(root);
    }
  }
}

// --- building and cloning ---

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
World::BuildScope::~BuildScope() {
  // Scopes nest, and only the end of the outermost one wakes the components that were attached
  // meanwhile.
  if (--world_.buildDepth_ == 0) world_.EndBuild();
}

void World::EndBuild() {
  std::vector<Ref<Component>> pending;
  // Swapped out first, as an Awake may open a build of its own, whose end fills and empties
  // pendingWake_ again.
  pending.swap(pendingWake_);
  for (const Ref<Component>& c : pending) {
    if (c) Sync(c.Get());
  }
}

SceneObject* World::Instantiate(const SceneObject& original, Transform* parent) {
  SceneObject* copy = nullptr;
  {
    // Holds back Awake until the whole copy exists and its references are remapped, so no callback
    // sees a half-made tree or one pointing back into the original.
    BuildScope scope(*this);
    RefRemap remap;
    std::vector<std::pair<const Component*, Component*>> copies;
    copy = CloneTree(original, parent, remap, copies);
    copy->SetName(original.name() + "(Clone)");
    // Without a parent the copy takes the original's world position and rotation, so it appears in
    // the same place. The scale stays the local one.
    if (!parent) {
      copy->transform_->localPosition_ = original.transform()->position();
      copy->transform_->localRotation_ = original.transform()->rotation();
    }
    // Runs after the whole tree is cloned, since a component may refer to one that is copied later
    // than itself.
    for (auto& [from, to] : copies) to->RemapRefs(remap);
  }
  return copy;
}

SceneObject* World::Instantiate(const SceneObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  SceneObject* copy = nullptr;
  {
    // This outer scope keeps the inner Instantiate from waking the copy, so Awake already finds it
    // at the requested place.
    BuildScope scope(*this);
    copy = Instantiate(original, parent);
    copy->transform()->SetPositionAndRotation(position, rotation);
  }
  return copy;
}

SceneObject* World::CloneTree(const SceneObject& original, Transform* parent, RefRemap& remap,
                              std::vector<std::pair<const Component*, Component*>>& copies) {
  SceneObject* o = CreateObject(original.name(), parent);
  o->tag_ = original.tag_;
  o->layer_ = original.layer_;
  o->activeSelf_ = original.activeSelf_;
  // Set directly, without PropagateActive: the copy has no children yet, and each one works out
  // its own state from this when its turn comes.
  o->activeInHierarchy_ = original.activeSelf_ && (!parent || parent->sceneObject()->activeInHierarchy_);
  const Transform& from = *original.transform();
  o->transform_->localPosition_ = from.localPosition_;
  o->transform_->localRotation_ = from.localRotation_;
  o->transform_->localScale_ = from.localScale_;
  remap.Add(&original, o);
  remap.Add(&from, o->transform_.get());
  for (const auto& c : original.components_) {
    const ComponentType* type = ComponentRegistry::FindFor(*c);
    if (!type || !type->clone) {
      LogWarning("Instantiate of '" + original.name() + "': a component of an unregistered or "
                 "non-copyable type was left out");
      continue;
    }
    std::unique_ptr<Component> made = type->clone(*c);
    Component* raw = made.get();
    remap.Add(c.get(), raw);
    o->Attach(std::move(made));
    copies.emplace_back(c.get(), raw);
  }
  // Children are cloned in order, and CreateObject appends, so the copies keep their sibling
  // order.
  for (const Transform* child : from.children_) {
    CloneTree(*child->sceneObject(), o->transform_.get(), remap, copies);
  }
  return o;
}

// --- look-ups ---

void World::CollectAll(detail::ComponentCaster cast, bool includeInactive, std::vector<void*>& out,
                       bool firstOnly) const {
  // Answers true only when a single match was wanted and found, which ends the search; the
  // persistent scene comes last.
  auto visit = [&](const Scene& s) {
    for (SceneObject* root : s.roots_) {
      if (firstOnly) {
        if (void* p = root->FindInChildren(cast, includeInactive)) { out.push_back(p); return true; }
      } else {
        root->CollectInChildren(cast, includeInactive, out);
      }
    }
    return false;
  };
  for (const auto& s : scenes_) {
    if (visit(*s)) return;
  }
  visit(*persistent_);
}

// Remembers searches that found nothing, so asking each frame for something absent costs no walk
// over the objects. An entry holds until ForgetMisses drops it or a scene switch raises
// findableEpoch_. Hits are not kept and are searched for anew.
void* World::FindFirst(detail::ComponentCaster cast, bool includeInactive) const {
  for (const FindMiss& miss : findMisses_) {
    if (miss.cast == cast && miss.includeInactive == includeInactive && miss.epoch == findableEpoch_) return nullptr;
  }
  std::vector<void*> found;
  CollectAll(cast, includeInactive, found, true);
  if (!found.empty()) return found.front();
  std::erase_if(findMisses_, [&](const FindMiss& m) {
    return (m.cast == cast && m.includeInactive == includeInactive) || m.epoch != findableEpoch_;
  });
  findMisses_.push_back({cast, includeInactive, findableEpoch_});
  return nullptr;
}

std::vector<SceneObject*> World::AllObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (const auto& s : scenes_) {
    for (SceneObject* root : s->roots_) CollectTree(root, out);
  }
  for (SceneObject* root : persistent_->roots_) CollectTree(root, out);
  return out;
}

namespace {

// Depth first from `o` until `stop` answers true for an object; returns that object.
template <class Stop>
SceneObject* FirstInTree(SceneObject* o, Stop& stop) {
  if (stop(o)) return o;
  for (Transform* child : o->transform()->children()) {
    if (SceneObject* found = FirstInTree(child->sceneObject(), stop)) return found;
  }
  return nullptr;
}

// The same over every object in the order of AllObjects (loaded scenes, then the persistent one),
// or over the roots alone.
template <class Stop>
SceneObject* FirstObject(const World& world, Stop stop, bool rootsOnly = false) {
  std::vector<Scene*> scenes = world.loadedScenes();
  scenes.push_back(&world.persistentScene());
  for (const Scene* s : scenes) {
    for (SceneObject* root : s->roots()) {
      SceneObject* found = rootsOnly ? (stop(root) ? root : nullptr) : FirstInTree(root, stop);
      if (found) return found;
    }
  }
  return nullptr;
}

}  // namespace

SceneObject* World::FindObject(std::string_view name) const {
  // A plain name matches an active object at any depth, while a name with a slash is a path from a
  // root. "/A/B/C" splits into root "A" and rest "B/C", and "/A" finds only a root named A.
  if (name.find('/') == std::string_view::npos) {
    return FirstObject(*this, [name](const SceneObject* o) { return o->activeInHierarchy_ && o->name() == name; });
  }
  std::string_view path = name;
  if (path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  SceneObject* found = nullptr;
  FirstObject(*this, [&](const SceneObject* root) {
    if (root->name() != rootName || !root->activeInHierarchy_) return false;
    const Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
    if (t && t->sceneObject()->activeInHierarchy_) found = t->sceneObject();
    // When this root lacks the rest of the path, the search goes on, since another root may have
    // the same name.
    return found != nullptr;
  }, true);
  return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  return FirstObject(*this, [tag](const SceneObject* o) { return o->activeInHierarchy_ && o->tag() == tag; });
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  FirstObject(*this, [&out, tag](SceneObject* o) {
    if (o->activeInHierarchy_ && o->tag() == tag) out.push_back(o);
    // Never stopping makes the search visit every object, so all matches are gathered.
    return false;
  });
  return out;
}

// --- scenes ---

void World::SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

void World::MarkPersistent(SceneObject* object) {
  if (!object) return;
  // Only roots belong to a scene's list, so the whole tree that holds the object moves, not the
  // object alone.
  SceneObject* root = object->transform()->root()->sceneObject();
  if (root->scene_ == persistent_.get()) return;
  RemoveRoot(root);
  AddRoot(root, persistent_.get());
}

SceneObject* World::CreateEngineHost(std::string name) {
  SceneObject* host = CreateObject(std::move(name));
  MarkPersistent(host);
  // DestroyAllRootsExcept passes over engine hosts, even when their names are not in its keep set.
  engineHosts_.insert(host);
  return host;
}

bool World::IsInSceneList(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(sceneList_.size())) return true;
  LogError("scene " + std::to_string(buildIndex) + " is not in the scene list");
  return false;
}

bool World::RequestSync(int buildIndex, LoadSceneMode mode) {
  if (!IsInSceneList(buildIndex)) return false;
  // Queued even without an operation: the scene changes at the end of Step, so the caller's
  // objects stay valid for the rest of the frame's updates.
  pendingLoads_.push_back({buildIndex, mode, nullptr});
  return true;
}

std::shared_ptr<SceneLoadOperation> World::Request(int buildIndex, LoadSceneMode mode, bool async) {
  if (!IsInSceneList(buildIndex)) return nullptr;
  auto op = async ? std::make_shared<SceneLoadOperation>() : nullptr;
  pendingLoads_.push_back({buildIndex, mode, op});
  return op;
}

bool World::LoadScene(int buildIndex, LoadSceneMode mode) { return RequestSync(buildIndex, mode); }

namespace {
// The build index of a scene name; -1 (logged) when the list lacks it.
int BuildIndexOf(const std::vector<std::string>& list, std::string_view name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) return static_cast<int>(it - list.begin());
  LogError("scene '" + std::string(name) + "' is not in the scene list");
  return -1;
}
}  // namespace

bool World::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(sceneList_, name);
  return index >= 0 && RequestSync(index, mode);
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Request(buildIndex, mode, true);
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(sceneList_, name);
  return index >= 0 ? Request(index, mode, true) : nullptr;
}

void World::RunSceneSwitch() {
  while (!pendingLoads_.empty()) {
    PendingLoad& load = pendingLoads_.front();
    if (load.op && !load.op->allowActivation_) {
      load.op->progress_ = 0.9f;
      return;  // later requests queue behind it
    }
    // Copied and removed before the switch, as its callbacks may request further loads and so move
    // the vector's storage. Loads added that way are handled by this same loop.
    const PendingLoad current = load;
    pendingLoads_.erase(pendingLoads_.begin());
    const bool ok = SwitchScene(current.buildIndex, current.mode);
    if (current.op) {
      current.op->progress_ = 1.0f;
      current.op->done_ = true;
      current.op->failed_ = !ok;
    }
  }
}

// Makes the new scene, unloads the old ones in Single mode, then builds. The list of old scenes is
// taken before the new one is added, so it is not unloaded with them; in additive mode that list
// is empty and the active scene stays.
bool World::SwitchScene(int buildIndex, LoadSceneMode mode) {
  auto made = std::make_unique<Scene>();
  made->name_ = sceneList_[static_cast<std::size_t>(buildIndex)];
  made->buildIndex_ = buildIndex;
  Scene* scene = made.get();
  std::vector<Scene*> old = mode == LoadSceneMode::Single ? loadedScenes() : std::vector<Scene*>{};
  scenes_.push_back(std::move(made));
  // Makes all remembered misses stale at once, as the new scene may hold what they failed to find.
  ++findableEpoch_;
  if (mode == LoadSceneMode::Single) activeScene_ = scene;  // objects made while unloading land here
  for (Scene* s : old) {
    ForEachSystem([this, s](EngineSystem& sys) { sys.OnSceneUnloading(*this, *s); });
    UnloadScene(s);
  }
  Scene* previousBuilding = buildingScene_;
  // Parentless objects now go to the new scene. The value is restored only after the scope below
  // has closed, so roots made by the Awake calls at its end land there too.
  buildingScene_ = scene;
  bool ok = true;
  {
    BuildScope scope(*this);
    if (builder_) ok = builder_(*this, *scene);
  }
  buildingScene_ = previousBuilding;
  // A failed build is reported, but the scene stays loaded with what was built, and the systems
  // still hear of it.
  if (!ok) LogError("scene '" + scene->name_ + "' could not be built");
  ForEachSystem([this, scene](EngineSystem& sys) { sys.OnSceneLoaded(*this, *scene); });
  return ok;
}

void World::UnloadScene(Scene* scene) {
  for (int pass = 0; pass < kMaxDestroyPasses && !scene->roots_.empty(); ++pass) {
    // Copied, because destroying roots changes the scene's own list.
    const std::vector<SceneObject*> roots = scene->roots_;
    for (SceneObject* root : roots) DestroyImmediate(root);
  }
  // Anything still there (made by OnDestroy over and over) moves to the active scene.
  for (SceneObject* root : std::vector<SceneObject*>(scene->roots_)) {
    RemoveRoot(root);
    AddRoot(root, activeScene_);
  }
  scene->loaded_ = false;
  // Frees the Scene itself, so this comes after its remaining roots have moved and the pointer is
  // not used again.
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
}

// --- systems and application events ---

void World::AddSystem(EngineSystem* system) {
  if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
    systems_.push_back(system);
  }
}

void World::RemoveSystem(EngineSystem* system) {
  if (!system) return;
  // While a pass runs the entry is only blanked, which ForEachSystem skips and later erases;
  // erasing it here would shift the systems still to come.
  if (systemPasses_ > 0) std::replace(systems_.begin(), systems_.end(), system, static_cast<EngineSystem*>(nullptr));
  else std::erase(systems_, system);
}

namespace {
template <class Fn>
void ForEachEnabled(const World& world, Fn fn) {
  // Objects made by the callbacks are not told of this event, and those destroyed or switched off
  // meanwhile are skipped, since both checks come right before use.
  std::vector<Ref<SceneObject>> objects;
  for (SceneObject* o : world.AllObjects()) objects.emplace_back(o);
  for (const Ref<SceneObject>& o : objects) {
    if (!o || !o->activeInHierarchy()) continue;
    for (const Ref<Component>& c : Snapshot(*o)) {
      if (c && c->isActiveAndEnabled()) fn(*c);
    }
  }
}
}  // namespace

void World::SendApplicationPause(bool paused) {
  ForEachEnabled(*this, [paused](Component& c) {
    detail::Guarded(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
  });
}

void World::SendApplicationFocus(bool focused) {
  ForEachEnabled(*this, [focused](Component& c) {
    detail::Guarded(c, "OnApplicationFocus", [&c, focused] { c.OnApplicationFocus(focused); });
  });
}

void World::SendApplicationQuit() {
  ForEachEnabled(*this, [](Component& c) {
    detail::Guarded(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
  });
}

// --- short forms ---

SceneObject* CreateObject(std::string name, Transform* parent) {
  // Without a current World nothing can be created and the result is null.
  World* w = World::Current();
  return w ? w->CreateObject(std::move(name), parent) : nullptr;
}
void Destroy(SceneObject* object, float delay) {
  // Uses the object's own World, which need not be the current one.
  if (object) object->world()->Destroy(object, delay);
}
void Destroy(Component* component, float delay) {
  // A component that has no World is left alone.
  if (component && component->world()) component->world()->Destroy(component, delay);
}
void DestroyImmediate(SceneObject* object) {
  if (object) object->world()->DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
  if (component && component->world()) component->world()->DestroyImmediate(component);
}

}  // namespace hm
