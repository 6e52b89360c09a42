/*
 * Wraps playback time into a clip, finds the events that a stretch of playback crosses, delivers
 * them, and blends clip poses onto bones. SweepEvents appends to a list in the form DeliverEvents
 * takes, so no handler runs while the sweep is still walking the clip. For poses, PoseMixer::Bind
 * maps a clip's curves to slots shared by bone path. A frame then runs Begin, Add for each clip
 * and Apply, or calls Write for one clip alone. bones_ and slots_ grow together, so one index
 * serves both; targets_ caches raw pointers that ResolveTargets renews before Write reads them.
 */
#include "engine/anim/ClipSampling.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace hm::detail {

WrapMode ResolveWrap(WrapMode state, WrapMode clip, WrapMode fallback) {
  if (state != WrapMode::Default) return state;
  if (clip != WrapMode::Default) return clip;
  if (fallback != WrapMode::Default) return fallback;
  // Ending on Once means the result is never Default, so callers need no case for it.
  return WrapMode::Once;
}

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

float WrapClipTime(float time, float length, WrapMode mode) {
  // A clip without length has the single instant 0, and a NaN or infinite time has no place inside
  // a clip.
  if (length <= 0.0f || !std::isfinite(time)) return 0.0f;
  if (mode == WrapMode::Loop) return Mathf::Repeat(time, length);
  if (mode == WrapMode::PingPong) return Mathf::PingPong(time, length);
  // Modes that do not repeat hold at the nearer end: with length 2, time 3 gives 2 and time -1
  // gives 0.
  return std::clamp(time, 0.0f, length);
}

namespace {

// A clip that plays once (or holds its end): each event at most once, the end point included.
void SweepOnce(const std::vector<AnimationEvent>& events, float length, float from, float to,
               std::vector<AnimationEvent>& out) {
  const bool forward = to > from;
  auto passed = [&](float t) {
    if (forward) {
      // With no length there is one instant, 0, and it counts as passed on the frame that leaves
      // it going forwards.
      if (length <= 0.0f) return t == 0.0f && from <= 0.0f && to > 0.0f;
      // The half-open range lets two frames that share a border report an event once. The end
      // point has its own test because playback can stop exactly there: with length 1, moving from
      // 0.9 to 1.0 reports an event at 1, while 1.0 to 1.1 does not, since from < length fails.
      return (t < length && from <= t && t < to) || (t == length && from < length && to >= length);
    }
    // Mirror image for backwards play: the range is (to, from], and an event at 0 is reported on
    // the frame that reaches or crosses 0.
    return (t > 0.0f && t <= length && to < t && t <= from) || (t == 0.0f && from > 0.0f && to <= 0.0f);
  };
  // The order of the output rests on the clip holding its events sorted by time; nothing is sorted
  // here.
  if (forward) {
    for (const auto& e : events) if (passed(e.time)) out.push_back(e);
  } else {
    for (auto it = events.rbegin(); it != events.rend(); ++it) if (passed(it->time)) out.push_back(*it);
  }
}

// Loop and ping-pong: playback time is unbounded and pass k covers [k L, (k+1) L).
void SweepRepeating(const std::vector<AnimationEvent>& events, float length, float from, float to,
                    bool pingPong, bool fresh, std::vector<AnimationEvent>& out) {
  const bool forward = to > from;
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // Starts one pass early because an event at the clip's end falls on the next pass's start. With
  // length 2 and playback from 4 to 4.5, the floor gives pass 2, but an event at time 2 in pass 1
  // also lies at 4 and is due now.
  const auto firstPass = static_cast<long long>(std::floor(lo / length)) - 1;
  const auto lastPass = static_cast<long long>(std::floor(hi / length));
  auto passed = [&](double t) { return forward ? (from <= t && t < to) : (to < t && t <= from); };
  // Caps the work when a huge time step spans many passes. The steps run in playback direction, so
  // the passes nearest to `from` are kept and the far ones dropped.
  const long long count = std::min<long long>(lastPass - firstPass + 1, kMaxPasses + 2);
  for (long long step = 0; step < count; ++step) {
    const long long k = forward ? firstPass + step : lastPass - step;
    const double passStart = static_cast<double>(k) * length;
    // After a fresh start, a pass that merely touches `from` was not played. In the example above,
    // pass 1 ends at 4 and is skipped; going backwards from 4, pass 2 starts at 4 and is skipped
    // likewise.
    if (fresh && (forward ? passStart + length <= from : passStart >= from)) continue;
    // Testing against 0 rather than 1 also covers negative passes, where -1 % 2 is -1.
    const bool backwards = pingPong && (k % 2 != 0);
    // Walk the pass's events in the order playback meets them.
    const bool ascending = forward != backwards;
    const std::size_t n = events.size();
    for (std::size_t j = 0; j < n; ++j) {
      const AnimationEvent& e = events[ascending ? j : n - 1 - j];
      if (e.time < 0.0f || e.time > length) continue;
      // At a ping-pong turn both passes meet the same instant: it belongs to the pass it starts.
      if (pingPong && (backwards ? e.time == 0.0f : e.time == length)) continue;
      const double local = backwards ? length - e.time : e.time;
      if (passed(passStart + local)) out.push_back(e);
    }
  }
}

}  // namespace

void SweepEvents(const AnimationClip& clip, float from, float to, WrapMode mode, bool fresh,
                 std::vector<AnimationEvent>& out) {
  const auto& events = clip.events();
  if (events.empty() || from == to || !std::isfinite(from) || !std::isfinite(to)) return;
  const float length = clip.length();
  // A zero length must take this branch whatever the mode, because the repeating sweep divides by
  // the length.
  if (!Repeats(mode) || length <= 0.0f) {
    SweepOnce(events, length, from, to, out);
    return;
  }
  SweepRepeating(events, length, from, to, mode == WrapMode::PingPong, fresh, out);
}

static MessageArg ArgumentOf(const AnimationEvent& e) {
  switch (e.argument) {
    case EventArgument::Float: return e.floatParameter;
    case EventArgument::Int: return e.intParameter;
    case EventArgument::String: return e.stringParameter;
    case EventArgument::None: break;
  }
  return {};
}

bool DeliverEvents(Component& owner, const std::vector<AnimationEvent>& events, const AnimationEvent*& current) {
  // The weak reference is taken before any handler runs; after a send it is the one way to tell
  // whether `owner` may still be touched.
  const Ref<Component> self(&owner);
  for (const AnimationEvent& e : events) {
    SceneObject* object = owner.sceneObject();
    // An owner without an object has nobody to send to. The remaining events are dropped, but the
    // owner still exists, hence true.
    if (!object) return true;
    current = &e;
    SendMessage(object, e.functionName, ArgumentOf(e));
    // Must come before `current` is cleared and before the next loop step reads `owner`.
    if (!self) return false;  // a handler destroyed the player (and `current` with it)
    current = nullptr;
  }
  return true;
}

// --- PoseMixer

PoseMixer::Binding PoseMixer::Bind(Transform& root, const AnimationClip& clip) {
  // The binding runs parallel to the clip's curves, so a missing bone needs a -1 entry to keep
  // later indices in step. Clips that name the same path get the same slot, which is what makes
  // them blend. A path found once keeps its slot until Reset, whatever `root` is passed, so one
  // mixer serves one root at a time.
  Binding binding;
  binding.reserve(clip.curves().size());
  for (const ClipCurve& curve : clip.curves()) {
    auto it = byPath_.find(curve.path);
    if (it == byPath_.end()) {
      Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
      if (!target) {
        binding.push_back(-1);
        continue;
      }
      bones_.emplace_back(target);
      slots_.emplace_back();
      targetsFresh_ = false;
      it = byPath_.emplace(curve.path, static_cast<int>(slots_.size()) - 1).first;
    }
    binding.push_back(it->second);
  }
  std::vector<std::pair<int, int>> driven;  // (slot, position 0 / rotation 1 / scale 2)
  for (std::size_t i = 0; i < binding.size(); ++i) {
    // Missing bones share the index -1 and would otherwise look like repeats.
    if (binding[i] < 0) continue;
    const ClipProperty p = clip.curves()[i].property;
    // Euler and quaternion curves both count as rotation, since both end up setting the local
    // rotation.
    const int kind = p == ClipProperty::LocalPosition ? 0 : p == ClipProperty::LocalScale ? 2 : 1;
    driven.emplace_back(binding[i], kind);
  }
  // Sorting brings equal pairs side by side: two rotation curves on slot 3 give (3, 1), (3, 1),
  // which the adjacent search finds.
  std::sort(driven.begin(), driven.end());
  binding.repeats = std::adjacent_find(driven.begin(), driven.end()) != driven.end();
  return binding;
}

void PoseMixer::Reset() {
  // targets_ keeps its old pointers here, so the flag has to drop to make the next Write look them
  // up again.
  targetsFresh_ = false;
  bones_.clear();
  slots_.clear();
  byPath_.clear();
}

void PoseMixer::Begin() {
  for (Slot& s : slots_) {
    s.position = {};
    s.positionWeight = 0.0f;
    // A sum has to start from zero; the identity's w of 1 would pull each blend towards no
    // rotation.
    s.rotation = {0.0f, 0.0f, 0.0f, 0.0f};
    s.rotationWeight = 0.0f;
    s.scale = {};
    s.scaleWeight = 0.0f;
  }
}

void PoseMixer::AddRotation(Slot& slot, Quaternion q, float weight) {
  // Keep every contribution in the hemisphere of the first, so opposite signs do not cancel.
  if (slot.rotationWeight > 0.0f && Quaternion::Dot(slot.rotation, q) < 0.0f) {
    // q and -q are the same rotation. With (0, 0, 0, 1) and (0, 0, 0, -1) at weight 0.5 each, the
    // plain sum is zero and has no direction; flipping the second gives w = 1.
    q = {-q.x, -q.y, -q.z, -q.w};
  }
  slot.rotation = {slot.rotation.x + q.x * weight, slot.rotation.y + q.y * weight,
                   slot.rotation.z + q.z * weight, slot.rotation.w + q.w * weight};
  slot.rotationWeight += weight;
}

// Weights need not add up to 1, because Apply divides by their sum. Position 2 at weight 0.5 and 4
// at weight 1.5 add up to 7 over 2, giving 3.5.
void PoseMixer::Add(const AnimationClip& clip, const Binding& binding, float localTime, float weight) {
  if (weight <= 0.0f) return;
  const auto& curves = clip.curves();
  const std::vector<CurveSample>& samples = clip.SampledAt(localTime);
  const std::size_t n = std::min(curves.size(), binding.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int slotIndex = binding[i];
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots_.size()) continue;
    Slot& slot = slots_[slotIndex];
    const CurveSample& v = samples[i];
    switch (curves[i].property) {
      case ClipProperty::LocalPosition:
        slot.position += v.value * weight;
        slot.positionWeight += weight;
        break;
      case ClipProperty::LocalScale:
        slot.scale += v.value * weight;
        slot.scaleWeight += weight;
        break;
      case ClipProperty::LocalEuler:
      case ClipProperty::LocalRotation: AddRotation(slot, v.rotation, weight); break;
    }
  }
}

void PoseMixer::ResolveTargets(std::uint64_t objectsFreed) {
  // The bones lie all over the heap: touching them all in one tight pass lets their cache misses
  // overlap instead of waiting one by one between curve evaluations.
  if (targetsFresh_ && resolvedAt_ == objectsFreed) {
    // No object freed since the last look-up: every bone found then still stands.
    for (Transform* t : targets_) {
      if (t) t->PrefetchPlacement();
    }
    return;
  }
  targetsFresh_ = true;
  resolvedAt_ = objectsFreed;
  targets_.resize(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // Get yields null for a destroyed bone, and the null is stored so that Write skips that slot.
    Transform* t = bones_[i].Get();
    targets_[i] = t;
    if (t) t->PrefetchPlacement();
  }
}

// Bypasses the slots, so where two curves drive one property the later one would win instead of
// being averaged; Binding::repeats tells the caller when that applies.
void PoseMixer::Write(const AnimationClip& clip, const Binding& binding, float localTime,
                      std::uint64_t objectsFreed) {
  ResolveTargets(objectsFreed);
  const auto& curves = clip.curves();
  const std::vector<CurveSample>& samples = clip.SampledAt(localTime);
  const std::size_t n = std::min(curves.size(), binding.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int slotIndex = binding[i];
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= targets_.size()) continue;
    Transform* t = targets_[slotIndex];
    if (!t) continue;
    const CurveSample& v = samples[i];
    switch (curves[i].property) {
      case ClipProperty::LocalPosition: t->SetLocalPosition(v.value); break;
      case ClipProperty::LocalScale: t->SetLocalScale(v.value); break;
      case ClipProperty::LocalEuler:
      case ClipProperty::LocalRotation: t->SetLocalRotation(v.rotation); break;
    }
  }
}

void PoseMixer::Apply() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Transform* t = bones_[i].Get();
    if (!t) continue;
    const Slot& s = slots_[i];
    if (s.positionWeight > 0.0f) t->SetLocalPosition(s.position / s.positionWeight);
    // Normalising takes the place of dividing by the weight, as a scaled quaternion sum keeps its
    // direction. The weight serves just to show that something was added.
    if (s.rotationWeight > 0.0f) t->SetLocalRotation(Quaternion::Normalize(s.rotation));
    if (s.scaleWeight > 0.0f) t->SetLocalScale(s.scale / s.scaleWeight);
  }
}

}  // namespace hm::detail
