#pragma once
// Animation clips: keyframed curves on the local position, rotation and scale of the bones below
// an animated object, with a length, a frame rate, a wrap mode and timed events. Our own JSON
// format, loaded from content by path ("Zombies/Animation/Walk_Idle" -> ...Walk_Idle.json):
//
//   { "name": "Walk_Idle", "length": 1.2, "frameRate": 30, "wrapMode": "Loop",
//     "curves": [ { "path": "Bip001/Bip001 Pelvis", "property": "rotation",
//                   "keys": [ { "time": 0, "value": [0, 0, 0, 1] }, ... ] } ],
//     "events": [ { "time": 0.6, "function": "AttackDone" },
//                 { "time": 0, "function": "DeadDone", "float": 1.2 } ] }
//
// - "path" is relative to the animated object ("" is the object itself). "property" is
//   "position", "scale" (three values), "rotation" (a quaternion x, y, z, w) or "euler" (degrees).
//   A key may give "inTangent" / "outTangent" lists of the same size; without them the pieces
//   are straight lines.
// - "length" defaults to the time of the last key. "wrapMode" is "Default", "Once", "Loop",
//   "PingPong" or "ClampForever".
// - An event carries at most one argument: "float", "int" or "string".
//
// Loaded clips are shared and read-only; Clone() gives a copy to rename and add events to (a
// player that holds the copy sees events added later).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Asset.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

class SceneObject;

// The numbering follows the design's tables (Default 0, Once 1, Loop 2, PingPong 4, ClampForever 8).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
// "Default", "Once" (or "Clamp"), "Loop", "PingPong", "ClampForever"; false for any other text.
bool ParseWrapMode(std::string_view text, WrapMode& out);
const char* WrapModeName(WrapMode mode);

// What an event hands to its receiver.
enum class EventArgument { None, Float, Int, String };

// Calls the message `functionName` on the animated object's components when playback passes
// `time` (seconds into the clip), once per pass.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  EventArgument argument = EventArgument::None;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;

  static AnimationEvent WithFloat(float time, std::string function, float value);
  static AnimationEvent WithInt(float time, std::string function, int value);
  static AnimationEvent WithString(float time, std::string function, std::string value);
};

enum class ClipProperty { LocalPosition, LocalRotation, LocalEuler, LocalScale };

// One animated property of one bone; channels x, y, z (and w for rotation).
struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::LocalPosition;
  std::array<AnimationCurve, 4> channels;

  int channelCount() const { return property == ClipProperty::LocalRotation ? 4 : 3; }
};

// One curve's value at one time: `value` for a position or scale, `rotation` for a rotation.
struct CurveSample {
  Vector3 value{};
  Quaternion rotation{};
};

class AnimationClip final : public Asset {
 public:
  AnimationClip() = default;

  // Parses our clip document; throws std::runtime_error naming the fault (with `source`).
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& document, const std::string& source);
  // The built-in clip at `path`, cached: none when missing, none plus an error when malformed.
  static std::shared_ptr<const AnimationClip> Load(std::string_view path);

  // A separate copy (curves, events, settings).
  std::shared_ptr<AnimationClip> Clone() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  float length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float fps) { frameRate_ = fps > 0.0f ? fps : frameRate_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  const std::vector<ClipCurve>& curves() const { return curves_; }
  // Adds a curve; the length grows to its last key when that is later.
  void AddCurve(ClipCurve curve);
  // Every curve's value at `time` (inside the clip), in curve order. The last few times asked
  // are kept: a crowd's walkers that share a clip mostly share its time as well.
  const std::vector<CurveSample>& SampledAt(float time) const;

  // Events in time order (events at the same time keep the order they were added in).
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void ClearEvents() { events_.clear(); }

  // Poses the bones below `root` as at `time` (clamped to the clip), without events.
  void SampleAnimation(SceneObject& root, float time) const;

 private:
  std::string name_;
  float length_ = 0.0f;
  float frameRate_ = 30.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
  struct Sampled {
    float time = 0.0f;
    std::vector<CurveSample> values;
  };
  static constexpr std::size_t kSampledTimes = 16;
  mutable std::vector<Sampled> sampled_;  // at most kSampledTimes; AddCurve forgets them
  mutable std::size_t nextSampled_ = 0;   // the one to replace next once full
};

// The clip as our JSON document (what FromJson reads back, to the same curves and events).
// Every key carries its tangents; channels of one curve are written at the union of their key
// times. One line, object keys sorted and numbers in their shortest form, so equal clips give
// equal text.
std::string WriteClipJson(const AnimationClip& clip);

}  // namespace hm
