/*
 * Reads clips from JSON, writes them back, and samples their curves. Reading goes from FromJson
 * through ReadCurve and ReadEvent, which throw on the first fault, and ends in AddCurve and
 * AddEvent, which keep the length and the event order right. Writing goes from WriteClipJson
 * through CurveJson and EventJson and uses names the readers accept. Sampling keeps a small ring
 * of recent results in the clip, which AddCurve empties because each result holds one value per
 * curve.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/ClipSampling.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

namespace hm {

namespace {

using detail::FiniteNumber;
using detail::NumberAt;
using detail::Throw;

std::optional<ClipProperty> PropertyByName(const std::string& name) {
  if (name == "position") return ClipProperty::LocalPosition;
  if (name == "rotation") return ClipProperty::LocalRotation;
  if (name == "euler") return ClipProperty::LocalEuler;
  if (name == "scale") return ClipProperty::LocalScale;
  return std::nullopt;
}

// A list of exactly `n` finite numbers.
std::vector<float> Numbers(const nlohmann::json& v, int n, const std::string& where) {
  if (!v.is_array() || static_cast<int>(v.size()) != n) {
    Throw(where, "needs a list of " + std::to_string(n) + " numbers");
  }
  std::vector<float> out;
  for (const auto& x : v) {
    if (!FiniteNumber(x)) Throw(where, "holds a value that is not a finite number");
    out.push_back(x.get<float>());
  }
  return out;
}

// Turns one curve object into per-channel curves: checks path and property first, since the
// property fixes how many numbers a key's value needs (4 for rotation, otherwise 3), then splits
// the keys by channel. A missing path stays empty, which means the animated object itself.
ClipCurve ReadCurve(const nlohmann::json& c, const std::string& where) {
  if (!c.is_object()) Throw(where, "a curve must be an object");
  ClipCurve curve;
  const auto path = c.find("path");
  if (path != c.end()) {
    if (!path->is_string()) Throw(where, "\"path\" must be text");
    curve.path = path->get<std::string>();
  }
  const auto prop = c.find("property");
  // A missing property, one that is not text and an unknown name all become nullopt and share one
  // error.
  const auto parsed = prop != c.end() && prop->is_string() ? PropertyByName(prop->get<std::string>()) : std::nullopt;
  if (!parsed) Throw(where, "\"property\" must be position, rotation, euler or scale");
  curve.property = *parsed;
  const int n = curve.channelCount();
  const auto keys = c.find("keys");
  if (keys == c.end() || !keys->is_array()) Throw(where, "\"keys\" must be a list");
  // Each channel is built as a curve document of its own, so tangent defaults match curves'.
  std::array<nlohmann::json, 4> channelKeys;
  // A default json value is null, which AnimationCurve::FromJson refuses as a key list. Starting
  // from arrays lets an empty "keys" list give empty channels instead.
  for (auto& ck : channelKeys) ck = nlohmann::json::array();
  for (const auto& k : *keys) {
    if (!k.is_object() || !k.contains("time") || !k.contains("value")) {
      Throw(where, "a key needs \"time\" and \"value\"");
    }
    if (!FiniteNumber(k["time"])) Throw(where, "a key's \"time\" must be a finite number");
    const auto value = Numbers(k["value"], n, where + " value");
    // Tangents come in pairs here: when a key gives just one list, the other is read as null, and
    // Numbers throws because null is not a list.
    const bool tangents = k.contains("inTangent") || k.contains("outTangent");
    const auto in = tangents ? Numbers(k.value("inTangent", nlohmann::json()), n, where + " inTangent")
                             : std::vector<float>();
    const auto out = tangents ? Numbers(k.value("outTangent", nlohmann::json()), n, where + " outTangent")
                              : std::vector<float>();
    for (int i = 0; i < n; ++i) {
      // A position key at 0.5 with value [1, 2, 3] becomes three keys at 0.5: value 1 in channel
      // 0, 2 in channel 1 and 3 in channel 2.
      nlohmann::json key = {{"time", k["time"]}, {"value", value[i]}};
      if (tangents) {
        key["inTangent"] = in[i];
        key["outTangent"] = out[i];
      }
      channelKeys[i].push_back(std::move(key));
    }
  }
  // Channels from n up stay empty, so the fourth one of a position, euler or scale curve has no
  // keys.
  for (int i = 0; i < n; ++i) {
    std::string error;
    auto ch = AnimationCurve::FromJson(channelKeys[i], &error);
    if (!ch) Throw(where, error);
    curve.channels[i] = std::move(*ch);
  }
  return curve;
}

// Reads one event, whose time defaults to 0 but whose function name is required. At most one
// argument is kept: "string" wins over "int", and "int" over "float"; the losers are not even
// checked.
AnimationEvent ReadEvent(const nlohmann::json& e, const std::string& where) {
  if (!e.is_object()) Throw(where, "an event must be an object");
  AnimationEvent event;
  event.time = NumberAt(e, "time", 0.0f, where);
  const auto fn = e.find("function");
  if (fn == e.end() || !fn->is_string() || fn->get<std::string>().empty()) {
    Throw(where, "an event needs a \"function\" name");
  }
  event.functionName = fn->get<std::string>();
  if (e.contains("string")) {
    if (!e["string"].is_string()) Throw(where, "\"string\" must be text");
    event.argument = EventArgument::String;
    event.stringParameter = e["string"].get<std::string>();
  } else if (e.contains("int")) {
    // The JSON number must be written as an integer: 3 passes, 3.0 does not.
    if (!e["int"].is_number_integer()) Throw(where, "\"int\" must be a whole number");
    const auto v = e["int"].get<long long>();
    // The value is read as long long so that the bounds are tested before the narrowing cast;
    // 3000000000 is refused here.
    if (v < INT32_MIN || v > INT32_MAX) Throw(where, "\"int\" is out of range");
    event.argument = EventArgument::Int;
    event.intParameter = static_cast<int>(v);
  } else if (e.contains("float")) {
    event.argument = EventArgument::Float;
    event.floatParameter = NumberAt(e, "float", 0.0f, where);
  }
  return event;
}

// Starts from 0, so a curve without keys, or with keys before 0 only, adds nothing to a clip's
// length.
float LastKeyTime(const ClipCurve& c) {
  float last = 0.0f;
  for (int i = 0; i < c.channelCount(); ++i) last = std::max(last, c.channels[i].lastTime());
  return last;
}

// The inverse of PropertyByName; the two must change together, since ReadCurve rejects a name that
// PropertyByName does not know.
const char* PropertyName(ClipProperty p) {
  switch (p) {
    case ClipProperty::LocalPosition: return "position";
    case ClipProperty::LocalRotation: return "rotation";
    case ClipProperty::LocalEuler: return "euler";
    case ClipProperty::LocalScale: return "scale";
  }
  return "position";
}

// The shortest decimal that reads back as the same float ("0.3", not 0.30000001192092896).
double Short(float v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
  // to_chars writes no terminating zero, which strtod needs, so the digits go through a
  // std::string first.
  return ec == std::errc{} ? std::strtod(std::string(buffer, end).c_str(), nullptr) : static_cast<double>(v);
}

// A channel's key at `time`, or a key on the curve there with its slope (splitting a cubic piece
// at a point with its own slope keeps its shape).
Keyframe KeyAt(const AnimationCurve& channel, float time) {
  for (const Keyframe& k : channel.keys()) {
    // Exact comparison of floats works because CurveJson takes its times from the keys themselves,
    // without arithmetic on them.
    if (k.time == time) return k;
  }
  constexpr float h = 1e-3f;
  // Central difference over 2 ms: on a straight piece rising 3 per second the two samples differ
  // by 0.006, and 0.006 / 0.002 gives 3. Both tangents get this one slope, as the curve has no
  // corner between its keys.
  const float slope = (channel.Evaluate(time + h) - channel.Evaluate(time - h)) / (2.0f * h);
  return Keyframe(time, channel.Evaluate(time), slope, slope);
}

nlohmann::json CurveJson(const ClipCurve& curve) {
  const int n = curve.channelCount();
  std::vector<float> times;
  for (int i = 0; i < n; ++i) {
    for (const Keyframe& k : curve.channels[i].keys()) times.push_back(k.time);
  }
  // unique drops equal neighbours only, so the times are sorted first. With x keyed at 0 and 1 and
  // y at 0 and 0.5, the curve is written at 0, 0.5 and 1, and each channel gets a key at all
  // three.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  nlohmann::json keys = nlohmann::json::array();
  for (const float t : times) {
    nlohmann::json value = nlohmann::json::array(), in = nlohmann::json::array(), out = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
      const Keyframe k = KeyAt(curve.channels[i], t);
      value.push_back(Short(k.value));
      in.push_back(Short(k.inTangent));
      out.push_back(Short(k.outTangent));
    }
    keys.push_back({{"time", Short(t)}, {"value", value}, {"inTangent", in}, {"outTangent", out}});
  }
  return {{"path", curve.path}, {"property", PropertyName(curve.property)}, {"keys", keys}};
}

// Writes only the parameter that argument selects. An event without one gets no such member, which
// ReadEvent reads back as None.
nlohmann::json EventJson(const AnimationEvent& e) {
  nlohmann::json j = {{"time", Short(e.time)}, {"function", e.functionName}};
  switch (e.argument) {
    case EventArgument::Float: j["float"] = Short(e.floatParameter); break;
    case EventArgument::Int: j["int"] = e.intParameter; break;
    case EventArgument::String: j["string"] = e.stringParameter; break;
    case EventArgument::None: break;
  }
  return j;
}

}  // namespace

// "length" is written even when it equals the last key's time, because a clip's length can be set
// apart from its keys and would otherwise be lost. "curves" is present even when empty, "events"
// only when there are some.
std::string WriteClipJson(const AnimationClip& clip) {
  nlohmann::json doc = {{"name", clip.name()},
                        {"length", Short(clip.length())},
                        {"frameRate", Short(clip.frameRate())},
                        {"wrapMode", WrapModeName(clip.wrapMode())}};
  auto& curves = doc["curves"] = nlohmann::json::array();
  for (const ClipCurve& c : clip.curves()) curves.push_back(CurveJson(c));
  if (!clip.events().empty()) {
    auto& events = doc["events"] = nlohmann::json::array();
    for (const AnimationEvent& e : clip.events()) events.push_back(EventJson(e));
  }
  return doc.dump() + "\n";
}

// Matching is case-sensitive, and out is left untouched on false. "Clamp" is read as Once, so such
// a clip is written back as "Once".
bool ParseWrapMode(std::string_view text, WrapMode& out) {
  if (text == "Default") out = WrapMode::Default;
  else if (text == "Once" || text == "Clamp") out = WrapMode::Once;
  else if (text == "Loop") out = WrapMode::Loop;
  else if (text == "PingPong") out = WrapMode::PingPong;
  else if (text == "ClampForever") out = WrapMode::ClampForever;
  else return false;
  return true;
}

const char* WrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Default: return "Default";
    case WrapMode::Once: return "Once";
    case WrapMode::Loop: return "Loop";
    case WrapMode::PingPong: return "PingPong";
    case WrapMode::ClampForever: return "ClampForever";
  }
  // Reached only by a value outside the enumerators, such as a number cast to WrapMode.
  return "Default";
}

// The three factories set argument together with its matching field; argument decides which field
// counts, and the others keep their defaults.
AnimationEvent AnimationEvent::WithFloat(float time, std::string function, float value) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  e.argument = EventArgument::Float;
  e.floatParameter = value;
  return e;
}

AnimationEvent AnimationEvent::WithInt(float time, std::string function, int value) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  e.argument = EventArgument::Int;
  e.intParameter = value;
  return e;
}

AnimationEvent AnimationEvent::WithString(float time, std::string function, std::string value) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  e.argument = EventArgument::String;
  e.stringParameter = std::move(value);
  return e;
}

// Builds the clip step by step; a fault throws, and the half-built clip is released with its
// shared pointer. Members left out keep the defaults of a new clip. Curves and events are named by
// their zero-based index in an error.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, const std::string& source) {
  if (!doc.is_object()) Throw(source, "a clip must be a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  if (const auto n = doc.find("name"); n != doc.end()) {
    if (!n->is_string()) Throw(source, "\"name\" must be text");
    clip->name_ = n->get<std::string>();
  }
  if (const auto w = doc.find("wrapMode"); w != doc.end()) {
    if (!w->is_string() || !ParseWrapMode(w->get<std::string>(), clip->wrapMode_)) {
      Throw(source, "unknown \"wrapMode\"");
    }
  }
  const float fps = NumberAt(doc, "frameRate", 30.0f, source);
  if (fps <= 0.0f) Throw(source, "\"frameRate\" must be above 0");
  clip->frameRate_ = fps;
  if (const auto curves = doc.find("curves"); curves != doc.end()) {
    if (!curves->is_array()) Throw(source, "\"curves\" must be a list");
    for (std::size_t i = 0; i < curves->size(); ++i) {
      clip->AddCurve(ReadCurve((*curves)[i], source + " curve " + std::to_string(i)));
    }
  }
  // Must follow the curves: AddCurve raises the length to the last key, and a given length then
  // replaces it, shorter or longer. With keys up to 1.5 and "length" 1.2 the clip is 1.2 long;
  // read first, it would have grown to 1.5.
  if (doc.contains("length")) {
    const float length = NumberAt(doc, "length", 0.0f, source);
    if (length < 0.0f) Throw(source, "\"length\" must not be negative");
    clip->length_ = length;
  }
  if (const auto events = doc.find("events"); events != doc.end()) {
    if (!events->is_array()) Throw(source, "\"events\" must be a list");
    for (std::size_t i = 0; i < events->size(); ++i) {
      clip->AddEvent(ReadEvent((*events)[i], source + " event " + std::to_string(i)));
    }
  }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
  // The kind must be registered before Resources is asked for a clip; after the first call this
  // costs next to nothing.
  RegisterAnimationKinds();
  return Resources::Load<AnimationClip>(path);
}

// Copies curves and events by value, so changing the copy leaves this clip alone. The kept samples
// are not copied, and the copy fills its own.
std::shared_ptr<AnimationClip> AnimationClip::Clone() const {
  auto copy = std::make_shared<AnimationClip>();
  copy->name_ = name_;
  copy->length_ = length_;
  copy->frameRate_ = frameRate_;
  copy->wrapMode_ = wrapMode_;
  copy->curves_ = curves_;
  copy->events_ = events_;
  return copy;
}

void AnimationClip::AddCurve(ClipCurve curve) {
  // The length is taken before the curve is moved from.
  length_ = std::max(length_, LastKeyTime(curve));
  curves_.push_back(std::move(curve));
  // Kept samples hold one value per curve and would now be one short. References that SampledAt
  // returned earlier end here.
  sampled_.clear();
  nextSampled_ = 0;
}

namespace {

// Evaluates one curve's channels. For a rotation, value holds the raw x, y and z; for euler it
// holds the angles, and rotation the quaternion made from them.
CurveSample SampleCurve(const ClipCurve& c, float time) {
  CurveSample s;
  s.value = {c.channels[0].Evaluate(time), c.channels[1].Evaluate(time), c.channels[2].Evaluate(time)};
  if (c.property == ClipProperty::LocalEuler) s.rotation = Quaternion::Euler(s.value);
  if (c.property == ClipProperty::LocalRotation) {
    // The four channels are interpolated separately, which in general does not give a unit
    // quaternion, so the result is normalised.
    s.rotation = Quaternion::Normalize({s.value.x, s.value.y, s.value.z, c.channels[3].Evaluate(time)});
  }
  return s;
}

}  // namespace

// Looks for the time among the kept samples and evaluates all curves only on a miss. The returned
// reference holds until its slot is refilled, at the sixteenth later miss, or until AddCurve. It
// changes mutable members without a lock, so two threads must not call it on one clip at the same
// time.
const std::vector<CurveSample>& AnimationClip::SampledAt(float time) const {
  // Comparing bits lets a NaN find its own entry again, where == would miss each time; 0 and -0
  // get separate entries.
  const auto bits = std::bit_cast<std::uint32_t>(time);
  for (const Sampled& s : sampled_) {
    if (std::bit_cast<std::uint32_t>(s.time) == bits) return s.values;
  }
  Sampled* slot = nullptr;
  if (sampled_.size() < kSampledTimes) {
    sampled_.reserve(kSampledTimes);  // no move: what an earlier call returned stays where it is
    slot = &sampled_.emplace_back();
  } else {
    // Once all 16 slots are full they are refilled in the order they were first filled; a hit does
    // not extend a slot's life. The slot's vector is reused, so a refill need not allocate.
    slot = &sampled_[nextSampled_];
    nextSampled_ = (nextSampled_ + 1) % kSampledTimes;
  }
  slot->time = time;
  slot->values.resize(curves_.size());
  for (std::size_t i = 0; i < curves_.size(); ++i) slot->values[i] = SampleCurve(curves_[i], time);
  return slot->values;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound finds the place after events at the same time: with events at 0 and 0.6, another
  // at 0.6 goes to index 2.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

// Makes a new mixer and binding for each call, so nothing is kept between calls. The clamp needs a
// length of at least 0, which SetLength, FromJson and AddCurve all keep.
void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  detail::PoseMixer mixer;
  const auto binding = mixer.Bind(*root.transform(), *this);
  mixer.Begin();
  mixer.Add(*this, binding, std::clamp(time, 0.0f, length_), 1.0f);
  mixer.Apply();
}

}  // namespace hm
