/*
 * Moves a component's property between two values over time. On each Update the frame's delta goes
 * to TweenTiming::Advance, which turns it into a factor; SampleAt shapes that through the curve or
 * ease, and the subclass's Apply interpolates and writes the property. ResetToBeginning and Play
 * change only the timing state and the enabled flag, so they work together with the next Update.
 * Finish runs the handlers, which are tracked by id because they can change the list while it is
 * being run. ReadProperties fills the same fields from JSON, with each subclass calling the base
 * first.
 */
#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Widget.h"

namespace hm {

namespace {

// The match is exact, case included: "pingpong" gives none, which lets the caller log the name it
// could not use.
std::optional<TweenStyle> ParseStyle(std::string_view name) {
  if (name == "Once") return TweenStyle::Once;
  if (name == "Loop") return TweenStyle::Loop;
  if (name == "PingPong") return TweenStyle::PingPong;
  return std::nullopt;
}

}  // namespace

// --- PropertyTween ---

PropertyTween::PropertyTween(const PropertyTween& other)
    : Component(other),
      duration(other.duration),
      delay(other.delay),
      ease(other.ease),
      curve(other.curve),
      style(other.style),
      tweenGroup(other.tweenGroup),
      ignoreTimeScale(other.ignoreTimeScale),
      timing_{.factor = other.timing_.factor, .direction = other.timing_.direction},
      nextHandlerId_(other.nextHandlerId_) {
  // Only message handlers are copied, since a function set from code may capture things that
  // belong to the original. They keep their ids, and nextHandlerId_ is copied too, so a handler
  // added to the copy can't share an id with one of them.
  for (const Handler& h : other.handlers_) {
    if (!h.call) handlers_.push_back(h);
  }
}

// Clearing `started` makes the next Advance load the delay again. The property is written here at
// once, so it already shows its starting value during the delay, even while the component is
// disabled.
void PropertyTween::ResetToBeginning() {
  timing_.started = false;
  timing_.factor = isForward() ? 0.0f : 1.0f;
  Sample(timing_.factor);
}

// The factor is left alone, so a tween reversed at 0.3 runs back from 0.3 instead of jumping. To
// play from the start, call ResetToBeginning as well.
void PropertyTween::Play(bool forward) {
  timing_.direction = forward ? 1 : -1;
  SetEnabled(true);
}

void PropertyTween::Sample(float factor) { SampleAt(std::clamp(factor, 0.0f, 1.0f)); }

void PropertyTween::SampleAt(float t) {
  // Linear eases to the position itself; most tweens are linear, so they skip the call.
  Apply(curve ? curve(t) : ease == Ease::Linear ? t : EaseValue(ease, t));
}

void PropertyTween::Update() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Advance returns false while the delay runs; the property is then not written, and other code
  // can still move it.
  if (!timing_.Advance(dt, duration, delay, style)) return;
  SampleAt(timing_.factor);  // each style leaves it within 0..1 (a NaN stays one)
  if (style == TweenStyle::Once && timing_.AtEnd()) Finish();
}

// Steps the factor by one frame and returns whether it moved. The delay is loaded here, on the
// first step, so a change to `delay` made before then still counts.
bool TweenTiming::Advance(float dt, float duration, float delay, TweenStyle style) {
  if (!started) {
    started = true;
    delayLeft = delay;
  }
  // With a delay of 0.5 and frames of 0.2, delayLeft goes 0.3, 0.1, -0.1: the third frame passes
  // its spare 0.1 on to the motion, so the delay doesn't stretch to a whole number of frames.
  if (delayLeft > 0.0f) {
    delayLeft -= dt;
    if (delayLeft > 0.0f) return false;
    dt = -delayLeft;  // what is left of this frame after the delay
    delayLeft = 0.0f;
  }
  // Written as a negated comparison so that a NaN duration counts as instant, like zero or less.
  // An instant tween moves a whole cycle per step and skips the division.
  const bool instant = !(duration > 0.0f);
  factor += instant ? static_cast<float>(direction) : dt / duration * static_cast<float>(direction);
  switch (style) {
    case TweenStyle::Once:
      // Pins an overshoot to the end itself: 0.98 plus a step of 0.05 becomes 1, not 1.03.
      if (instant || factor >= 1.0f || factor <= 0.0f) factor = std::clamp(factor, 0.0f, 1.0f);
      break;
    case TweenStyle::Loop:
      // Subtracting the floor wraps both ways: 1.25 becomes 0.25, and in reverse -0.25 becomes
      // 0.75. Exactly 1 is kept for its frame, so the end value is shown before the wrap.
      if (factor > 1.0f || factor < 0.0f) factor -= std::floor(factor);
      break;
    case TweenStyle::PingPong:
      // Reflects the excess at the end it passed: 1.2 becomes 0.8 and then runs backwards.
      if (factor > 1.0f) {
        factor = 2.0f - factor;
        direction = -direction;
      } else if (factor < 0.0f) {
        factor = -factor;
        direction = -direction;
      }
      factor = std::clamp(factor, 0.0f, 1.0f);  // a step longer than a whole cycle
      break;
  }
  return true;
}

void PropertyTween::Finish() {
  // Disabled before the handlers run, so that they can play it again.
  SetEnabled(false);
  // A handler may destroy this component or edit handlers_. The Ref notices the first, and the
  // loop runs over a copy because of the second. A handler added during the run is not in the
  // copy, so it waits for the next finish.
  const Ref<Component> self(this);
  const std::vector<Handler> snapshot = handlers_;
  for (const Handler& h : snapshot) {
    if (!self) return;
    // Skips a handler that an earlier one in this run has removed.
    const bool stillThere = std::any_of(handlers_.begin(), handlers_.end(), [&h](const Handler& x) { return x.id == h.id; });
    if (stillThere) Run(h);
  }
}

// A message whose target is gone, or not resolved yet, is dropped silently.
void PropertyTween::Run(const Handler& h) {
  if (h.call) {
    h.call(*this);
  } else if (SceneObject* target = h.target.Get()) {
    SendMessage(target, h.method);
  }
}

// Returns 0 for an empty handler. Ids start at 1, so 0 never names a handler and removing it does
// nothing.
int PropertyTween::AddOnFinished(FinishedHandler handler) {
  if (!handler) return 0;
  const int id = nextHandlerId_++;
  handlers_.push_back({id, std::move(handler), nullptr, {}});
  return id;
}

int PropertyTween::AddOnFinished(SceneObject* target, std::string method) {
  if (!target || method.empty()) return 0;
  const int id = nextHandlerId_++;
  handlers_.push_back({id, nullptr, target, std::move(method)});
  return id;
}

void PropertyTween::RemoveOnFinished(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void PropertyTween::ClearOnFinished() { handlers_.clear(); }

// Also drops the message handlers that came from a template. An empty handler just clears the list
// and gives 0.
int PropertyTween::SetOnFinished(FinishedHandler handler) {
  ClearOnFinished();
  return AddOnFinished(std::move(handler));
}

std::vector<PropertyTween*> PropertyTween::InGroup(SceneObject& root, int group) {
  std::vector<PropertyTween*> all = root.GetComponentsInChildren<PropertyTween>(true);
  // tweenGroup is 0 unless set, so group 0 also matches tweens that were never given a group.
  std::erase_if(all, [group](const PropertyTween* t) { return t->tweenGroup != group; });
  return all;
}

void PropertyTween::ReplayGroup(SceneObject& root, int group) {
  for (PropertyTween* t : InGroup(root, group)) {
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
  }
}

// Each current value serves as the default for its key, so a key left out changes nothing. The
// handlers differ: reading "onFinished" again adds to the list instead of replacing it.
void PropertyTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  duration = props.value("duration", duration);
  delay = props.value("delay", delay);
  tweenGroup = props.value("tweenGroup", tweenGroup);
  ignoreTimeScale = props.value("ignoreTimeScale", ignoreTimeScale);
  if (auto e = props.find("ease"); e != props.end()) {
    // The type is tested first because get<std::string>() throws on a value that isn't a string.
    const auto parsed = e->is_string() ? ParseEase(e->get<std::string>()) : std::nullopt;
    if (parsed) {
      ease = *parsed;
    } else {
      LogWarning(ctx.source() + ": unknown ease " + e->dump() + " on '" + name() + "'; Linear used");
    }
  }
  if (auto c = props.find("curve"); c != props.end()) {
    std::string error;
    if (auto parsed = AnimationCurve::FromJson(*c, &error)) {
      // The lambda owns the parsed shape, so it doesn't depend on the JSON, and a copied tween
      // takes it along. Once set, it wins over `ease` in SampleAt.
      curve = [shape = std::move(*parsed)](float t) { return shape.Evaluate(t); };
    } else {
      LogWarning(ctx.source() + ": bad tween curve on '" + name() + "' (" + error + "); the ease is used");
    }
  }
  if (auto s = props.find("style"); s != props.end()) {
    const auto parsed = s->is_string() ? ParseStyle(s->get<std::string>()) : std::nullopt;
    if (parsed) {
      style = *parsed;
    } else {
      LogWarning(ctx.source() + ": unknown tween style " + s->dump() + " on '" + name() + "'; Once used");
    }
  }
  // Tested for presence so that props without the key leave the enabled state as it is.
  if (props.contains("enabled")) SetEnabled(props.value("enabled", true));
  if (auto list = props.find("onFinished"); list != props.end() && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      const auto path = entry.is_object() ? RefPathAt(entry, "target", ctx) : std::nullopt;
      const std::string method = entry.is_object() ? entry.value("method", std::string()) : std::string();
      if (!path || method.empty()) {
        LogError(ctx.source() + ": onFinished entry " + entry.dump() + " on '" + name() +
                 "' needs a target reference and a method; left out");
        continue;
      }
      // The handler is stored before its target is known, to keep the listed order. Until the
      // callback below fills the target in, Run finds null and sends nothing.
      const int id = nextHandlerId_++;
      handlers_.push_back({id, nullptr, nullptr, method});
      // Finds the handler by id, not by pointer or index: later entries can reallocate handlers_,
      // and a removal can shift it. The Ref covers a tween destroyed before the callback runs.
      ctx.ResolveObject(*path, [self = Ref<PropertyTween>(this), id](SceneObject* o) {
        if (!self) return;
        for (Handler& h : self->handlers_) {
          if (h.id == id) h.target = o;
        }
      });
    }
  }
}

// Copied handlers still point at the original's targets; this swaps each for its counterpart in
// the remap.
void PropertyTween::RemapRefs(const RefRemap& remap) {
  for (Handler& h : handlers_) h.target = remap.Map(h.target);
}

// --- kinds ---

void PositionTween::Apply(float eased) {
  // Unclamped so that Back eases can overshoot: from 0 to 100, an eased 1.1 gives 110.
  const Vector3 p = Vector3::LerpUnclamped(from, to, eased);
  if (worldSpace) {
    transform()->SetPosition(p);
  } else {
    transform()->SetLocalPosition(p);
  }
}

void PositionTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = ReadVector3(props, "from", from);
  to = ReadVector3(props, "to", to);
  worldSpace = props.value("worldSpace", worldSpace);
}

void ScaleTween::Apply(float eased) { transform()->SetLocalScale(ScaleAt(eased)); }

void ScaleTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = ReadVector3(props, "from", from);
  to = ReadVector3(props, "to", to);
}

// Interpolates the angles themselves, not the shortest turn: 350 to 10 passes through 180 at the
// halfway point.
void RotationTween::Apply(float eased) {
  transform()->SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, eased));
}

void RotationTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = ReadVector3(props, "from", from);
  to = ReadVector3(props, "to", to);
}

void AlphaTween::Apply(float eased) {
  const float a = Mathf::LerpUnclamped(from, to, eased);
  if (!isEffectAll) {
    // A panel takes precedence, and the widget on the same object is then left alone. With
    // neither, nothing is written but the tween still runs and finishes.
    if (UIPanel* panel = sceneObject()->GetComponent<UIPanel>()) {
      panel->SetAlpha(a);
    } else if (Widget* w = sceneObject()->GetComponent<Widget>()) {
      w->SetAlpha(a);
    }
    return;
  }
  // The flag, not an empty list, marks the search as done, so a tree without widgets isn't
  // searched every frame. Widgets added to the tree after the first Apply are not faded.
  if (!cache_.found) {
    cache_.found = true;
    for (Widget* w : sceneObject()->GetComponentsInChildren<Widget>(true)) cache_.widgets.emplace_back(w);
  }
  for (const Ref<Widget>& w : cache_.widgets) {
    if (w) w->SetAlpha(a);
  }
}

void AlphaTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = props.value("from", from);
  to = props.value("to", to);
  isEffectAll = props.value("isEffectAll", isEffectAll);
}

void ColorTween::Apply(float eased) {
  if (Widget* w = sceneObject()->GetComponent<Widget>()) w->SetColor(Color::LerpUnclamped(from, to, eased));
}

void ColorTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  // A colour that ReadColor can't give leaves the current one in place.
  if (auto c = ReadColor(props, "from")) from = *c;
  if (auto c = ReadColor(props, "to")) to = *c;
}

void WidthTween::Apply(float eased) {
  if (Widget* w = sceneObject()->GetComponent<Widget>()) {
    // From 100 to 103, an eased 0.5 gives 101.5, which rounds to 102; from 100 to 105 it gives
    // 102.5, also 102.
    w->SetWidth(Mathf::RoundToInt(Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), eased)));
  }
}

void WidthTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = props.value("from", from);
  to = props.value("to", to);
}

void HeightTween::Apply(float eased) {
  if (Widget* w = sceneObject()->GetComponent<Widget>()) {
    w->SetHeight(Mathf::RoundToInt(Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), eased)));
  }
}

void HeightTween::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  PropertyTween::ReadProperties(props, ctx);
  from = props.value("from", from);
  to = props.value("to", to);
}

void RegisterTweenComponents() {
  // The static's initialiser runs on the first call only, which is what makes repeated calls
  // harmless. The strings are the names templates use, so changing one breaks the templates that
  // hold it.
  static const bool done = [] {
    ComponentRegistry::Register<PositionTween>("PositionTween");
    ComponentRegistry::Register<ScaleTween>("ScaleTween");
    ComponentRegistry::Register<RotationTween>("RotationTween");
    ComponentRegistry::Register<AlphaTween>("AlphaTween");
    ComponentRegistry::Register<ColorTween>("ColorTween");
    ComponentRegistry::Register<WidthTween>("WidthTween");
    ComponentRegistry::Register<HeightTween>("HeightTween");
    return true;
  }();
  (void)done;
}

}  // namespace hm
