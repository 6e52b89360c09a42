#pragma once
// The legacy clip player: a component that plays clips by name on the bones below its object,
// each clip with its own playback state (layer, wrap mode, speed, time, weight, enabled).
//
// Every Update advances the enabled states by the scaled frame time x their speed, moves fading
// weights, fires the events the playback passed and writes the blended pose. Blending: higher
// layers take their weight first and lower layers share what is left; within a layer weights
// above the remainder are scaled down. Bones are found by the clips' paths from this object
// when a clip is added (Rebind() after the skeleton changed).
//
// Events call SendMessage(object, functionName, argument) on this object, once per pass of the
// clip (also when a frame wraps past the end, and for every pass a long frame covers). While a
// handler runs, currentEvent() is the event being delivered. Unknown clip names are ignored with
// a warning and play nothing.
//
// Template properties: {"type": "ClipPlayer", "clip": "Path/Default", "clips": ["Path/A", ...],
//   "playAutomatically": true, "wrapMode": "Loop"}; clips are added under their own names.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSampling.h"
#include "engine/core/Component.h"

namespace hm {

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode { CompleteOthers, PlayNow };
enum class AnimationCulling { AlwaysAnimate, BasedOnRenderers };

class ClipPlayer;

// Playback state of one clip in a player. Pointers stay valid until the clip is removed.
class ClipState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Default: the clip's own wrap mode, then the player's.
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Playback time in seconds; it runs on past the length while a clip repeats.
  float time() const { return time_; }
  void SetTime(float seconds) {
    time_ = seconds;
    fresh_ = true;
  }
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  float weight() const { return weight_; }
  void SetWeight(float weight);  // stops a fade in progress
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  bool isQueuedClone() const { return queuedClone_; }

 private:
  friend class ClipPlayer;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  int layer_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  float weight_ = 0.0f;
  bool enabled_ = false;
  bool fresh_ = true;  // time was set from outside since the last step
  // fading
  bool fading_ = false;
  float targetWeight_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight per second
  bool stopWhenFaded_ = false;
  // queued copies and pending queue entries
  bool queuedClone_ = false;
  std::string source_;  // a queued copy's original
  bool waiting_ = false;  // a CompleteOthers clone not started yet
  float queuedFade_ = 0.0f;
  PlayMode queuedPlayMode_ = PlayMode::StopSameLayer;
  detail::PoseMixer::Binding binding_;
  bool bound_ = false;
  // in the owner's list of states that may be enabled or waiting, which keeps the order added
  ClipPlayer* owner_ = nullptr;
  std::uint64_t order_ = 0;
  bool listed_ = false;
};

class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer& other);  // copies clips and settings; bones are found again
  ~ClipPlayer() override;

  // --- clips ---
  // Adds (or replaces) the state `name` for `clip`; null clips are refused with a warning.
  ClipState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
  ClipState* AddClip(std::shared_ptr<const AnimationClip> clip);  // under the clip's name
  void RemoveClip(std::string_view name);
  ClipState* GetState(std::string_view name) const;  // null when absent (queued copies excluded)
  // Every state in the order added, queued copies last.
  std::vector<ClipState*> states() const;
  std::size_t GetClipCount() const;
  // Finds the bones again (after bones were added, renamed or replaced).
  void Rebind();

  // --- settings ---
  const std::shared_ptr<const AnimationClip>& clip() const { return defaultClip_; }
  void SetClip(std::shared_ptr<const AnimationClip> clip) { defaultClip_ = std::move(clip); }
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for states and clips that say Default
  AnimationCulling cullingType = AnimationCulling::AlwaysAnimate;

  // --- playback ---
  // Plays the default clip / the named clip at full weight, stopping the others of its layer
  // (or all). A clip already playing is not rewound. False when there is no such clip.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the clip in to weight 1 and the others of its layer (or all) out over fadeLength.
  void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the clip's weight towards targetWeight, leaving the others alone.
  void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
  // A fresh copy of the clip's state (named "<name> - Queued Clone"), cross-faded in at once
  // (PlayNow) or once the other clips of its layer have finished (CompleteOthers). The copy is
  // removed when it stops. Returns the copy, or null for an unknown clip.
  ClipState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                             QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  ClipState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                        PlayMode mode = PlayMode::StopSameLayer);
  void Stop();                       // every clip: disabled, rewound, weight 0
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  // Writes the current pose now, without moving time or firing events.
  void Sample();
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;  // the clip or a queued copy of it

  // The event being delivered, or null outside event handlers.
  const AnimationEvent* currentEvent() const { return currentEvent_; }

  // --- component ---
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

  // One playback step of `deltaTime` seconds (what Update does with the frame time).
  void Advance(float deltaTime);

 private:
  ClipState* Find(std::string_view name, bool includeClones) const;
  void EnsureBound();
  WrapMode EffectiveWrap(const ClipState& state) const;
  void StopState(ClipState& state);
  void StopOthers(const ClipState& keep, PlayMode mode, float fadeLength);
  void StartFade(ClipState& state, float target, float fadeLength, bool stopWhenFaded);
  ClipState* MakeQueuedClone(const ClipState& source, float fadeLength, QueueMode queue, PlayMode mode);
  void StartWaitingClones();
  void StepStates(float deltaTime, std::vector<AnimationEvent>& events, std::vector<ClipState*>& ended);
  void StepFade(ClipState& state, float deltaTime);
  void WritePose();
  void RemoveStoppedClones();
  void Dispatch(std::vector<AnimationEvent>& events);
  friend class ClipState;  // an enabled state joins the live list
  ClipState& Adopt(std::unique_ptr<ClipState> state);
  void MarkLive(ClipState& state);
  void PruneLive();
  template <class Pred>
  void EraseStates(Pred doomed);

  std::vector<std::unique_ptr<ClipState>> states_;
  std::shared_ptr<const AnimationClip> defaultClip_;
  detail::PoseMixer mixer_;
  const SceneObject* boundTo_ = nullptr;  // the object the bindings were made on
  bool unbound_ = false;  // a state was added since the bones were last found
  // The states that may be enabled or waiting, in the order added: the frame steps and draws
  // these instead of every clip the player holds.
  std::vector<ClipState*> live_;
  std::uint64_t nextOrder_ = 0;
  const AnimationEvent* currentEvent_ = nullptr;
  // scratch for WritePose
  std::vector<ClipState*> drawn_;
  std::vector<float> drawnWeights_;
};

}  // namespace hm
