/*
 * Passes a component's requests on to the World of the object it sits on: enabling and update
 * resting to the World itself, routines and delayed calls to the schedulers the World holds. The
 * link is object_, which is null until the component is attached. While it is null, requests are
 * dropped rather than queued and queries answer false, null or empty, so a routine or delayed call
 * started in a constructor is lost.
 */
#include "engine/core/Component.h"

#include <string>

#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace hm {

// The fields not named here take their defaults, so a copy begins unattached, not woken and with
// zero routine and invoke counts, whatever state the source is in.
Component::Component(const Component& other) : RefTarget(), enabled_(other.enabled_) {}

Component::~Component() = default;

World* Component::world() const { return object_ ? object_->world() : nullptr; }

const std::string& Component::name() const {
  // Static because the function returns a reference, which must outlive the call when there is no
  // object.
  static const std::string kNone;
  return object_ ? object_->name() : kNone;
}

void Component::RestUpdate() {
  if (object_) object_->world()->SetUpdateRest(*this, true);
}

void Component::WakeUpdate() {
  if (object_) object_->world()->SetUpdateRest(*this, false);
}

bool Component::updateResting() const { return object_ && object_->world()->UpdateResting(*this); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again stops here, so Sync runs for real changes only.
  if (enabled_ == enabled) return;
  // Stored before Sync, so the World finds the new value. Without an object the flag is simply
  // kept.
  enabled_ = enabled;
  if (object_) object_->world()->Sync(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::ReadProperties(const nlohmann::json&, PropertyContext&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_) return {};
  return object_->world()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (object_) object_->world()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (object_) object_->world()->routines().StopAll(this);
}

void Component::Invoke(std::string_view name, float delay) {
  // The null function leaves the name as the target, and a rate of 0 makes the call run once.
  if (object_) object_->world()->invokes().Add(this, std::string(name), nullptr, delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
  // The scheduler takes a rate of 0 or less as "run once", so such a rate would quietly lose the
  // repetition.
  if (rate <= 0.0f) {
    LogWarning("InvokeRepeating of '" + std::string(name) + "' refused: the rate must be above 0");
    return;
  }
  if (object_) object_->world()->invokes().Add(this, std::string(name), nullptr, delay, rate);
}

void Component::Invoke(std::function<void()> call, float delay) {
  // An empty function is dropped here, since the scheduler would call it unchecked.
  if (object_ && call) object_->world()->invokes().Add(this, {}, std::move(call), delay, 0.0f);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float rate) {
  if (rate <= 0.0f) {
    LogWarning("InvokeRepeating refused: the rate must be above 0");
    return;
  }
  if (object_ && call) object_->world()->invokes().Add(this, {}, std::move(call), delay, rate);
}

void Component::CancelInvoke() {
  if (object_) object_->world()->invokes().Cancel(this);
}

// Calls queued as functions are stored with an empty name, so cancelling by a handler's name
// leaves them pending.
void Component::CancelInvoke(std::string_view name) {
  if (object_) object_->world()->invokes().Cancel(this, name);
}

bool Component::IsInvoking() const { return object_ && object_->world()->invokes().Has(this); }

bool Component::IsInvoking(std::string_view name) const {
  return object_ && object_->world()->invokes().Has(this, name);
}

}  // namespace hm
