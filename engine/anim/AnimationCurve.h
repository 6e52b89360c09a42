#pragma once
// A float over time made of keyframes joined by cubic Hermite pieces (each key's in and out
// tangents are slopes, value per second). Outside the keys the curve repeats by its pre and post
// wrap modes (clamp by default). Used by clips for bone channels and by effects and tweens that
// shape a value over 0..1.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hm {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// How a curve continues before its first and after its last key.
enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time (stable)

  // A straight line from (t0, v0) to (t1, v1); a constant, one key; an ease in and out.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Reads {"keys": [...], "preWrapMode": "Clamp"|"Loop"|"PingPong", "postWrapMode": ...}, or the
  // bare key list. A key is {"time": t, "value": v, "inTangent": a, "outTangent": b} or
  // [t, v] / [t, v, in, out]; a key written without tangents joins its neighbours by straight
  // lines. None (and `error` filled) when the value is not such a curve.
  static std::optional<AnimationCurve> FromJson(const nlohmann::json& value, std::string* error = nullptr);

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  std::size_t length() const { return keys_.size(); }
  // Inserts in time order and returns the key's index; a key at an existing time is refused (-1).
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index` (re-sorted); returns its new index, or -1 when out of range.
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);  // out of range: nothing
  void SetKeys(std::vector<Keyframe> keys);

  // Time of the first and the last key (0 without keys).
  float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  CurveWrap preWrapMode = CurveWrap::Clamp;
  CurveWrap postWrapMode = CurveWrap::Clamp;

 private:
  float EvaluateInside(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace hm
