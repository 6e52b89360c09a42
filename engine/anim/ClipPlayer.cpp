/*
 * Plays clips by name on the bones below an object, giving each clip its own state owned by
 * states_, while the frame works only on live_, a sorted list of the states that may be enabled or
 * waiting. The play calls change flags, weights and fades; time moves in Advance, which binds
 * bones, starts queued copies, steps time and fades, writes the pose, stops clips that ended,
 * drops finished copies and delivers events last. Stopping a state leaves it in live_ until
 * PruneLive, so loops over that list can stop states as they go.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace hm {

namespace {
// Two queued copies of one clip share this name, so RemoveClip and IsPlaying match a copy by
// source_ instead.
constexpr const char* kCloneSuffix = " - Queued Clone";

void WarnUnknown(std::string_view name) {
  LogWarning("ClipPlayer: no clip named \"" + std::string(name) + "\"");
}
}  // namespace

// --- ClipState

float ClipState::normalizedTime() const {
  // Not wrapped: a 2 s clip at time 5 gives 2.5. A clip of no length gives 0.
  const float len = length();
  return len > 0.0f ? time_ / len : 0.0f;
}

void ClipState::SetNormalizedTime(float t) { SetTime(t * length()); }

// Ending the fade keeps the next StepFade from moving the weight away from the value set here.
void ClipState::SetWeight(float weight) {
  weight_ = weight;
  fading_ = false;
}

// --- ClipPlayer

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      cullingType(other.cullingType),
      defaultClip_(other.defaultClip_) {
  // The bindings belong to the other player's bones, so the copy drops them. listed_ must be
  // cleared as well: live_ starts empty here, and MarkLive would skip a state that claims to be
  // listed.
  for (const auto& s : other.states_) {
    auto copy = std::make_unique<ClipState>(*s);
    copy->binding_.clear();
    copy->bound_ = false;
    copy->listed_ = false;
    ClipState& added = Adopt(std::move(copy));
    // Even a stopped queued copy is listed, since RemoveStoppedClones looks for copies to drop in
    // live_ alone.
    if (added.enabled_ || added.waiting_ || added.queuedClone_) MarkLive(added);
  }
  unbound_ = !states_.empty();
}

// Order numbers only grow, so states_ is sorted by order_. Each state has its own allocation,
// which keeps pointers in live_ and in callers' hands valid when the vector grows.
ClipState& ClipPlayer::Adopt(std::unique_ptr<ClipState> state) {
  state->owner_ = this;
  state->order_ = nextOrder_++;
  states_.push_back(std::move(state));
  return *states_.back();
}

// Inserts by order_, whatever the order of enabling: with 0 and 3 listed, adding 1 gives 0, 1, 3.
// Inserting shifts live_, so this must not be reached from inside a loop over it.
void ClipPlayer::MarkLive(ClipState& state) {
  if (state.listed_) return;
  state.listed_ = true;
  const auto at = std::upper_bound(live_.begin(), live_.end(), state.order_,
                                   [](std::uint64_t order, const ClipState* s) { return order < s->order_; });
  live_.insert(at, &state);
}

// Must run after RemoveStoppedClones: a stopped copy unlisted here first would stay in states_
// unnoticed.
void ClipPlayer::PruneLive() {
  std::erase_if(live_, [](ClipState* s) {
    if (s->enabled_ || s->waiting_) return false;
    s->listed_ = false;
    return true;
  });
}

template <class Pred>
void ClipPlayer::EraseStates(Pred doomed) {
  // The raw pointers go first, as the test reads through them and the second erase frees what they
  // point to.
  std::erase_if(live_, [&](ClipState* s) { return doomed(*s); });
  std::erase_if(states_, [&](const std::unique_ptr<ClipState>& s) { return doomed(*s); });
}

// Weight is left alone: a state enabled at weight 0 advances and fires events but is not drawn.
// Disabling keeps the time, so enabling again resumes from there.
void ClipState::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled && owner_) owner_->MarkLive(*this);
}

ClipPlayer::~ClipPlayer() = default;

ClipState* ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) {
    LogWarning("ClipPlayer: no clip to add as \"" + name + "\"");
    return nullptr;
  }
  // Replacing a clip keeps the state's layer, speed, time and weight. Queued copies are not
  // searched and go on with the old clip.
  ClipState* state = Find(name, false);
  if (!state) {
    state = &Adopt(std::make_unique<ClipState>());
    state->name_ = std::move(name);
  }
  state->clip_ = std::move(clip);
  // The old binding was made for the previous clip; the next EnsureBound makes a new one.
  state->bound_ = false;
  unbound_ = true;
  return state;
}

ClipState* ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  // Passed on so that the other overload gives the warning.
  if (!clip) return AddClip(nullptr, std::string());
  std::string name = clip->name();
  return AddClip(std::move(clip), std::move(name));
}

// Takes the clip's queued copies with it. The default clip stays set, so a later Play() without a
// name adds it again.
void ClipPlayer::RemoveClip(std::string_view name) {
  EraseStates([&](const ClipState& s) { return s.queuedClone_ ? s.source_ == name : s.name_ == name; });
}

ClipState* ClipPlayer::Find(std::string_view name, bool includeClones) const {
  for (const auto& s : states_) {
    if (s->name_ == name && (includeClones || !s->queuedClone_)) return s.get();
  }
  return nullptr;
}

ClipState* ClipPlayer::GetState(std::string_view name) const { return Find(name, false); }

std::vector<ClipState*> ClipPlayer::states() const {
  std::vector<ClipState*> out;
  out.reserve(states_.size());
  for (const auto& s : states_) if (!s->queuedClone_) out.push_back(s.get());
  for (const auto& s : states_) if (s->queuedClone_) out.push_back(s.get());
  return out;
}

std::size_t ClipPlayer::GetClipCount() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->queuedClone_; }));
}

// Forgetting the object makes EnsureBound treat it as a new one and bind every state afresh.
// Without an object this waits for the next EnsureBound that has one.
void ClipPlayer::Rebind() {
  boundTo_ = nullptr;
  EnsureBound();
}

// A new object discards all bindings; otherwise only states added or given a new clip since last
// time are bound. With neither, it returns early, so calling it each frame is cheap.
void ClipPlayer::EnsureBound() {
  SceneObject* object = sceneObject();
  if (!object) return;
  if (boundTo_ != object) {
    mixer_.Reset();
    for (auto& s : states_) s->bound_ = false;
    boundTo_ = object;
    unbound_ = true;
  }
  if (!unbound_) return;
  for (auto& s : states_) {
    if (s->bound_) continue;
    // clip_ is never null here: AddClip refuses null and queued copies take their source's clip.
    s->binding_ = mixer_.Bind(*object->transform(), *s->clip_);
    s->bound_ = true;
  }
  unbound_ = false;
}

WrapMode ClipPlayer::EffectiveWrap(const ClipState& state) const {
  return detail::ResolveWrap(state.wrapMode_, state.clip_->wrapMode(), wrapMode);
}

// Clearing waiting_ also cancels a queued copy that has not started, making it ready for
// RemoveStoppedClones.
void ClipPlayer::StopState(ClipState& state) {
  state.enabled_ = false;
  state.time_ = 0.0f;
  state.fresh_ = true;
  state.weight_ = 0.0f;
  state.fading_ = false;
  state.waiting_ = false;
}

// The rate comes from the distance left, so a fade takes fadeLength from any weight: 0.4 to 1 over
// 0.3 s moves 2 per second. Calling again midway starts a full fadeLength from the current weight,
// so repeating a call each frame stretches the fade.
void ClipPlayer::StartFade(ClipState& state, float target, float fadeLength, bool stopWhenFaded) {
  const float distance = std::fabs(target - state.weight_);
  if (fadeLength <= 0.0f || distance <= 0.0f) {
    state.weight_ = target;
    state.fading_ = false;
    // An enabled state already at weight 0 that is told to fade out stops at once.
    if (stopWhenFaded && target <= 0.0f) StopState(state);
    return;
  }
  state.fading_ = true;
  state.targetWeight_ = target;
  state.fadeRate_ = distance / fadeLength;
  state.stopWhenFaded_ = stopWhenFaded;
}

void ClipPlayer::StopOthers(const ClipState& keep, PlayMode mode, float fadeLength) {
  for (auto& s : states_) {
    // Waiting copies are passed over, so a queue survives other play calls.
    if (s.get() == &keep || s->waiting_) continue;
    if (mode == PlayMode::StopSameLayer && s->layer_ != keep.layer_) continue;
    // A hard stop also rewinds disabled states, while a fade leaves them with the time and weight
    // they had.
    if (fadeLength <= 0.0f) {
      StopState(*s);
    } else if (s->enabled_) {
      StartFade(*s, 0.0f, fadeLength, true);
    }
  }
}

bool ClipPlayer::Play(PlayMode mode) {
  if (!defaultClip_) return false;
  // SetClip only stores the clip, so it may have no state yet. A state already under that name is
  // played as it is, even if it holds another clip.
  if (!Find(defaultClip_->name(), false)) AddClip(defaultClip_);
  return Play(defaultClip_->name(), mode);
}

bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
  ClipState* s = Find(name, false);
  if (!s) {
    WarnUnknown(name);
    return false;
  }
  s->SetEnabled(true);
  s->weight_ = 1.0f;
  // Cancels an earlier fade-out, which would otherwise carry on to 0 and stop the clip.
  s->fading_ = false;
  StopOthers(*s, mode, 0.0f);
  return true;
}

void ClipPlayer::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  ClipState* s = Find(name, false);
  if (!s) {
    WarnUnknown(name);
    return;
  }
  s->SetEnabled(true);
  // Starts from the current weight, so a clip that was fading out turns round without a jump and
  // no longer stops at the end.
  StartFade(*s, 1.0f, fadeLength, false);
  StopOthers(*s, mode, fadeLength);
}

void ClipPlayer::Blend(std::string_view name, float targetWeight, float fadeLength) {
  ClipState* s = Find(name, false);
  if (!s) {
    WarnUnknown(name);
    return;
  }
  s->SetEnabled(true);
  // Blending to 0 does not stop the clip: it stays enabled, with time and events running on.
  StartFade(*s, targetWeight, fadeLength, false);
}

// Time and weight start at their defaults, while layer, wrap mode and speed are taken as they are
// now; later changes to the original do not reach the copy. The bones already found are reused if
// the source was bound.
ClipState* ClipPlayer::MakeQueuedClone(const ClipState& source, float fadeLength, QueueMode queue,
                                       PlayMode mode) {
  auto clone = std::make_unique<ClipState>();
  clone->name_ = source.name_ + kCloneSuffix;
  clone->source_ = source.name_;
  clone->clip_ = source.clip_;
  clone->layer_ = source.layer_;
  clone->wrapMode_ = source.wrapMode_;
  clone->speed_ = source.speed_;
  clone->binding_ = source.binding_;
  clone->bound_ = source.bound_;
  clone->queuedClone_ = true;
  clone->queuedFade_ = fadeLength;
  clone->queuedPlayMode_ = mode;
  clone->waiting_ = queue == QueueMode::CompleteOthers;
  unbound_ = unbound_ || !clone->bound_;
  ClipState& added = Adopt(std::move(clone));
  // StartWaitingClones sees only live_, so a waiting copy has to be listed before it is enabled.
  if (added.waiting_) MarkLive(added);
  return &added;
}

ClipState* ClipPlayer::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode) {
  const ClipState* source = Find(name, false);
  if (!source) {
    WarnUnknown(name);
    return nullptr;
  }
  ClipState* clone = MakeQueuedClone(*source, fadeLength, queue, mode);
  if (!clone->waiting_) {
    clone->SetEnabled(true);
    StartFade(*clone, 1.0f, fadeLength, false);
    // The original is one of the others: if it is playing, it fades out while its copy fades in.
    StopOthers(*clone, mode, fadeLength);
  }
  return clone;
}

ClipState* ClipPlayer::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0.0f, queue, mode);
}

// Copies start in the order queued. One that has started counts as playing for those behind it, so
// they wait for it in turn.
void ClipPlayer::StartWaitingClones() {
  for (std::size_t i = 0; i < live_.size(); ++i) {
    ClipState& q = *live_[i];
    if (!q.waiting_) continue;
    // It starts once every other playing clip of its layer is about to end: a clip that repeats
    // never ends by itself, so it holds the queue until stopped.
    bool othersDone = true;
    for (const ClipState* s : live_) {
      if (s == &q || s->waiting_ || !s->enabled_ || s->layer_ != q.layer_) continue;
      // A clip already fading out to a stop does not hold the queue.
      if (s->fading_ && s->stopWhenFaded_) continue;
      const WrapMode wrap = EffectiveWrap(*s);
      const float remaining = s->speed_ != 0.0f ? (s->length() - s->time_) / std::fabs(s->speed_) : 1e30f;
      // The copy starts early enough to overlap the ending clip by its fade: a 2 s clip at 1.8 and
      // speed 1 has 0.2 s left, which lets a 0.3 s fade begin.
      if (wrap != WrapMode::Once || remaining > q.queuedFade_) {
        othersDone = false;
        break;
      }
    }
    if (!othersDone) continue;
    q.waiting_ = false;
    // Set directly, as the copy is already listed and live_ is being walked.
    q.enabled_ = true;
    StartFade(q, 1.0f, q.queuedFade_, false);
    StopOthers(q, q.queuedPlayMode_, q.queuedFade_);
  }
}

void ClipPlayer::Stop() {
  for (auto& s : states_) StopState(*s);
  // Pointers to queued copies are invalid after this, waiting ones included.
  RemoveStoppedClones();
}

void ClipPlayer::Stop(std::string_view name) {
  for (auto& s : states_) {
    if (s->name_ == name || (s->queuedClone_ && s->source_ == name)) StopState(*s);
  }
  RemoveStoppedClones();
}

void ClipPlayer::Rewind() {
  // Weights, fades and enabled flags are kept. Queued copies are rewound too, unlike in the
  // version that takes a name.
  for (auto& s : states_) s->SetTime(0.0f);
}

void ClipPlayer::Rewind(std::string_view name) {
  if (ClipState* s = Find(name, false)) s->SetTime(0.0f);
}

// A waiting copy does not count as playing, but a clip at weight 0 does if enabled.
bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
    return s->enabled_ && (s->queuedClone_ ? s->source_ == name : s->name_ == name);
  });
}

// Only states enabled with a weight above 0 show, so set those and the time before calling.
void ClipPlayer::Sample() {
  EnsureBound();
  WritePose();
}

void ClipPlayer::Start() {
  if (playAutomatically && defaultClip_) Play();
}

void ClipPlayer::Update() { Advance(Time::deltaTime()); }

void ClipPlayer::Advance(float deltaTime) {
  if (!sceneObject()) return;
  EnsureBound();
  StartWaitingClones();
  std::vector<AnimationEvent> events;
  std::vector<ClipState*> ended;
  StepStates(deltaTime, events, ended);
  // The pose is written before ended clips stop, as stopping zeroes their weight and the last
  // frame would not be drawn.
  WritePose();
  for (ClipState* s : ended) StopState(*s);
  RemoveStoppedClones();
  PruneLive();
  // Handlers may play, stop or remove clips, so they run once nothing here still uses live_ or the
  // ended pointers.
  Dispatch(events);
}

void ClipPlayer::StepFade(ClipState& state, float deltaTime) {
  if (!state.fading_) return;
  const float step = state.fadeRate_ * deltaTime;
  // Lands exactly on the target instead of stepping past it: at 0.9 going to 1 with a step of 0.2,
  // the weight becomes 1 and the fade ends.
  if (std::fabs(state.targetWeight_ - state.weight_) <= step) {
    state.weight_ = state.targetWeight_;
    state.fading_ = false;
    if (state.stopWhenFaded_ && state.targetWeight_ <= 0.0f) StopState(state);
  } else {
    state.weight_ += state.targetWeight_ > state.weight_ ? step : -step;
  }
}

void ClipPlayer::StepStates(float deltaTime, std::vector<AnimationEvent>& events,
                            std::vector<ClipState*>& ended) {
  for (ClipState* live : live_) {
    ClipState& s = *live;
    if (!s.enabled_ || s.waiting_) continue;
    const WrapMode wrap = EffectiveWrap(s);
    const float from = s.time_;
    const float to = from + deltaTime * s.speed_;
    // The sweep gets unwrapped times, so a 1 s loop going from 0.9 to 1.1 shows as passing its
    // end.
    detail::SweepEvents(*s.clip_, from, to, wrap, s.fresh_, events);
    s.time_ = to;
    s.fresh_ = false;
    StepFade(s, deltaTime);
    // The fade may just have stopped the state. Events it passed in this step are still delivered.
    if (!s.enabled_) continue;
    const float len = s.length();
    // Only Once ends by itself. Played backwards it ends at 0, so its time must be set above 0
    // first or it ends on the first step.
    if (wrap == WrapMode::Once && (s.speed_ >= 0.0f ? to >= len : to <= 0.0f)) ended.push_back(&s);
  }
}

void ClipPlayer::WritePose() {
  const World* w = world();
  if (!w) return;  // no object, no bones
  drawn_.clear();
  for (ClipState* s : live_) {
    if (s->enabled_ && !s->waiting_ && s->weight_ > 0.0f && s->bound_) drawn_.push_back(s);
  }
  // With nothing to draw, the bones are not written.
  if (drawn_.empty()) return;
  // Higher layers first, play order kept within a layer: an insertion sort, as std::stable_sort
  // takes a buffer from the heap on every call, for the one or two clips a player draws.
  for (std::size_t i = 1; i < drawn_.size(); ++i) {
    ClipState* const s = drawn_[i];
    std::size_t j = i;
    for (; j > 0 && drawn_[j - 1]->layer_ < s->layer_; --j) drawn_[j] = drawn_[j - 1];
    drawn_[j] = s;
  }
  // Higher layers take their weight first; a layer asking for more than is left is scaled down.
  drawnWeights_.assign(drawn_.size(), 0.0f);
  float remaining = 1.0f;
  for (std::size_t i = 0; i < drawn_.size() && remaining > 0.0f;) {
    std::size_t end = i;
    float sum = 0.0f;
    while (end < drawn_.size() && drawn_[end]->layer_ == drawn_[i]->layer_) sum += drawn_[end++]->weight_;
    // With 0.6 taken by an upper layer, 0.4 is left: two clips below at 1 and 0.5 sum to 1.5 and
    // get about 0.27 and 0.13. A sum below the remainder is not scaled up.
    const float scale = sum > remaining ? remaining / sum : 1.0f;
    for (std::size_t j = i; j < end; ++j) drawnWeights_[j] = drawn_[j]->weight_ * scale;
    remaining -= sum * scale;
    i = end;
  }
  // One clip alone, or a full-weight upper layer (a queued walk over the idle) that leaves the
  // others nothing to add, is written straight to the bones.
  const auto adds = [](float w) { return w > 0.0f; };
  // This counts clips, not weight: a lone clip at 0.3 comes here too, and its weight is not passed
  // to Write.
  if (std::count_if(drawnWeights_.begin(), drawnWeights_.end(), adds) == 1) {
    const ClipState& s = *drawn_[static_cast<std::size_t>(
        std::find_if(drawnWeights_.begin(), drawnWeights_.end(), adds) - drawnWeights_.begin())];
    if (!s.binding_.repeats) {
      mixer_.Write(*s.clip_, s.binding_, detail::WrapClipTime(s.time_, s.length(), EffectiveWrap(s)),
                   w->objectsFreed());
      return;
    }
  }
  mixer_.Begin();
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    const ClipState& s = *drawn_[i];
    const float local = detail::WrapClipTime(s.time_, s.length(), EffectiveWrap(s));
    mixer_.Add(*s.clip_, s.binding_, local, drawnWeights_[i]);
  }
  mixer_.Apply();
}

// A copy switched off with SetEnabled(false) counts as stopped, so it is destroyed on the next
// Advance and not paused.
void ClipPlayer::RemoveStoppedClones() {
  // A clone leaves the live list only after it was dropped here, so a stopped one is still listed.
  auto stopped = [](const ClipState& s) { return s.queuedClone_ && !s.enabled_ && !s.waiting_; };
  if (std::any_of(live_.begin(), live_.end(), [&](const ClipState* s) { return stopped(*s); })) EraseStates(stopped);
}

void ClipPlayer::Dispatch(std::vector<AnimationEvent>& events) {
  if (events.empty()) return;
  detail::DeliverEvents(*this, events, currentEvent_);
}

void ClipPlayer::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  if (!props.is_object()) return;
  auto load = [&](const nlohmann::json& path) -> std::shared_ptr<const AnimationClip> {
    if (!path.is_string()) {
      LogError(ctx.source() + ": ClipPlayer clip paths must be text");
      return nullptr;
    }
    auto clip = AnimationClip::Load(path.get<std::string>());
    if (!clip) LogWarning(ctx.source() + ": no clip at \"" + path.get<std::string>() + "\"");
    return clip;
  };
  if (const auto c = props.find("clip"); c != props.end()) {
    // A path that fails to load leaves no default clip, so playAutomatically then starts nothing.
    defaultClip_ = load(*c);
    if (defaultClip_) AddClip(defaultClip_);
  }
  if (const auto list = props.find("clips"); list != props.end() && list->is_array()) {
    for (const auto& p : *list) {
      // Entries that fail to load are skipped. A clip whose name is already held replaces the clip
      // in that state, so listing the default again adds no second state.
      if (auto clip = load(p)) AddClip(std::move(clip));
    }
  }
  if (const auto p = props.find("playAutomatically"); p != props.end() && p->is_boolean()) {
    playAutomatically = p->get<bool>();
  }
  if (const auto w = props.find("wrapMode"); w != props.end()) {
    if (!w->is_string() || !ParseWrapMode(w->get<std::string>(), wrapMode)) {
      LogError(ctx.source() + ": ClipPlayer has an unknown wrapMode");
    }
  }
  if (const auto c = props.find("cullingType"); c != props.end() && c->is_string()) {
    // Any other text selects AlwaysAnimate, without an error.
    cullingType = c->get<std::string>() == "BasedOnRenderers" ? AnimationCulling::BasedOnRenderers
                                                              : AnimationCulling::AlwaysAnimate;
  }
}

}  // namespace hm
