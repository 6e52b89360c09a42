/*
 * Holds keys sorted by time and evaluates the cubic pieces between them. The constructor, SetKeys,
 * FromJson, AddKey and MoveKey each put keys in time order, because Evaluate finds its piece by
 * binary search. Evaluate first brings a time outside the keys back into their range by the wrap
 * mode of that side, then EvaluateInside does the interpolation. FromJson reports faults through
 * an optional error text and nullopt, not by throwing.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"

namespace hm {

namespace {

// The sort is stable, so keys at the same time keep their given order. Two of them make a jump:
// the curve runs to the first one's value and continues from the last one's.
void SortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Always returns false so that ReadKey can report and leave in one statement; a caller that wants
// no text passes null.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::optional<CurveWrap> WrapByName(const std::string& name) {
  if (name == "Clamp" || name == "ClampForever" || name == "Once") return CurveWrap::Clamp;
  if (name == "Loop") return CurveWrap::Loop;
  if (name == "PingPong") return CurveWrap::PingPong;
  return std::nullopt;
}

using detail::FiniteNumber;

// One key; `hasTangents` reports whether the text gave them.
bool ReadKey(const nlohmann::json& k, Keyframe& key, bool& hasTangents, std::string* error) {
  // Accepts [time, value], [time, value, in, out] or an object with named members. The key may be
  // partly filled when this returns false.
  hasTangents = false;
  if (k.is_array()) {
    if (k.size() != 2 && k.size() != 4) return Fail(error, "a key array needs 2 or 4 numbers");
    for (const auto& n : k) {
      if (!FiniteNumber(n)) return Fail(error, "a key holds a value that is not a finite number");
    }
    key.time = k[0].get<float>();
    key.value = k[1].get<float>();
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
      hasTangents = true;
    }
    return true;
  }
  if (!k.is_object()) return Fail(error, "a key must be an object or an array");
  const auto time = k.find("time");
  const auto value = k.find("value");
  if (time == k.end() || value == k.end() || !FiniteNumber(*time) || !FiniteNumber(*value)) {
    return Fail(error, "a key needs a numeric \"time\" and \"value\"");
  }
  key.time = time->get<float>();
  key.value = value->get<float>();
  const auto in = k.find("inTangent");
  const auto out = k.find("outTangent");
  if ((in != k.end() && !FiniteNumber(*in)) || (out != k.end() && !FiniteNumber(*out))) {
    return Fail(error, "a key's tangents must be finite numbers");
  }
  if (in != k.end() || out != k.end()) {
    // One tangent is enough to count as given: the other becomes 0 and is not worked out from the
    // neighbours.
    hasTangents = true;
    key.inTangent = in != k.end() ? in->get<float>() : 0.0f;
    key.outTangent = out != k.end() ? out->get<float>() : 0.0f;
  }
  return true;
}

float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  // Keys at the same time give 0 instead of a division by zero. From value 1 at 0 to value 5 at 2
  // the slope is 2.
  return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(keys_); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both inner tangents equal to the slope, the cubic becomes a straight line: from 0 at time
  // 0 to 6 at time 2 the slope is 3, and time 1 gives 3.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

// Takes a bare list of keys or an object with "keys" and optional wrap modes. An empty list is
// valid and gives a curve that evaluates to 0.
std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& value, std::string* error) {
  const nlohmann::json* list = &value;
  AnimationCurve curve;
  if (value.is_object()) {
    const auto keys = value.find("keys");
    if (keys == value.end()) {
      Fail(error, "a curve needs \"keys\"");
      return std::nullopt;
    }
    list = &*keys;
    for (const char* field : {"preWrapMode", "postWrapMode"}) {
      const auto w = value.find(field);
      // An absent mode keeps the curve's default, while an unknown one fails the whole curve.
      if (w == value.end()) continue;
      const auto mode = w->is_string() ? WrapByName(w->get<std::string>()) : std::nullopt;
      if (!mode) {
        Fail(error, std::string("unknown ") + field);
        return std::nullopt;
      }
      (std::string_view(field) == "preWrapMode" ? curve.preWrapMode : curve.postWrapMode) = *mode;
    }
  }
  if (!list->is_array()) {
    Fail(error, "a curve's keys must be a list");
    return std::nullopt;
  }
  std::vector<Keyframe> keys;
  std::vector<bool> given;
  keys.reserve(list->size());
  for (const auto& k : *list) {
    Keyframe key;
    bool hasTangents = false;
    if (!ReadKey(k, key, hasTangents, error)) return std::nullopt;
    keys.push_back(key);
    given.push_back(hasTangents);
  }
  // Keys without tangents get the slopes to their neighbours, so the pieces are straight.
  std::vector<std::size_t> order(keys.size());
  // Indexes are sorted instead of the keys, since given is in document order. For keys at times 1
  // and 0, order is {1, 0}, so sorted[0] looks up given[1].
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a].time < keys[b].time; });
  std::vector<Keyframe> sorted;
  sorted.reserve(keys.size());
  for (std::size_t i : order) sorted.push_back(keys[i]);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    // Runs after the sort because the slopes need the neighbours in time. The first key's in side
    // and the last key's out side have no neighbour and get 0.
    if (given[order[i]]) continue;
    sorted[i].inTangent = i > 0 ? Slope(sorted[i - 1], sorted[i]) : 0.0f;
    sorted[i].outTangent = i + 1 < sorted.size() ? Slope(sorted[i], sorted[i + 1]) : 0.0f;
  }
  curve.keys_ = std::move(sorted);
  return curve;
}

namespace {

// `time` brought into [first, last] by the wrap mode.
float WrapTime(float time, float first, float last, CurveWrap mode) {
  const float span = last - first;
  // A span of 0 must not reach fmod, which would return NaN.
  if (span <= 0.0f || mode == CurveWrap::Clamp) return std::clamp(time, first, last);
  const float rel = time - first;
  if (mode == CurveWrap::Loop) {
    float r = std::fmod(rel, span);
    // fmod keeps the sign of its first operand, so times before first come out negative. With keys
    // from 1 to 3, time 0.5 gives -0.5, then 1.5, and lands on 2.5.
    if (r < 0.0f) r += span;
    return first + r;
  }
  float r = std::fmod(rel, 2.0f * span);
  if (r < 0.0f) r += 2.0f * span;
  // The second half of the double span runs backwards. With keys from 1 to 3, time 3.5 gives r =
  // 2.5, which mirrors to 4 - 2.5 = 1.5 and so to 2.5.
  return first + (r <= span ? r : 2.0f * span - r);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // An infinite or NaN time gives the first key's value before any wrapping arithmetic sees it.
  if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  // Both tests are strict, so a time exactly on the last key gives that key's value even in Loop
  // mode; only later times start over.
  if (time < first) time = WrapTime(time, first, last, preWrapMode);
  if (time > last) time = WrapTime(time, first, last, postWrapMode);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // The first key whose time is above `time`: the piece ends there.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  // A time equal to the last key's ends here, as no key lies above it.
  if (it == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // A key with an infinite tangent is a step (the value holds until the next key).
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  // Cubic Hermite: s runs from 0 to 1 over the piece, and dt scales the tangents from per second
  // to per piece. From 0 at time 0 to 10 at time 2 with zero tangents, time 0.5 gives s = 0.25,
  // h01 = 0.15625 and the value 1.5625.
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Returns the new key's index, or -1 when the time is not finite or already has a key. With keys
// at 0 and 2, adding one at 1 returns 1, and the key at 2 moves to index 2.
int AnimationCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) return -1;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

// Takes the key out before searching, so its old place does not affect the new one. Returns the
// new index: with keys at 0, 1 and 2, moving index 0 to 1.5 returns 1. Unlike AddKey it accepts a
// time already in use and goes after that key.
int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) return -1;
  keys_.erase(keys_.begin() + index);
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

// An index out of range is ignored; after a removal the later keys' indexes drop by one.
void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) return;
  keys_.erase(keys_.begin() + index);
}

// Replaces the keys with their tangents as given, without the filling-in FromJson does, and leaves
// the wrap modes alone.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortKeys(keys_);
}

}  // namespace hm
