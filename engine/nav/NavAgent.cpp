/*
 * Forwards an agent's settings and movement requests to the Detour crowd of its agent type, and
 * answers queries from that crowd's record of the agent. OnEnable registers it with the World's
 * NavHost; once placed, it holds a slot in crowdIndex_, where -1 means it is in no crowd. Setters
 * that concern the crowd store their value first and push it only if there is a slot, so they work
 * on unplaced agents too. Queries go through CrowdAgent() and fall back to a neutral value when it
 * returns null.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/Navigation.h"

namespace hm {
namespace {

// Turns negative values, NaN and infinity into 0, so none of them reaches the crowd's arithmetic.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

// Copies settings only. The host, crowd slot and destination stay at their defaults, because two
// agents sharing one crowdIndex_ would each move and remove the other's slot.
NavAgent::NavAgent(const NavAgent& other)
    : Component(other),
      agentTypeID_(other.agentTypeID_),
      radius_(other.radius_),
      height_(other.height_),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      avoidancePriority_(other.avoidancePriority_),
      areaMask_(other.areaMask_),
      baseOffset_(other.baseOffset_),
      stopped_(other.stopped_) {}

NavAgent::~NavAgent() {
  if (NavHost* host = host_.Get()) host->Unregister(*this);
}

void NavAgent::SetAgentTypeID(int id) {
  if (id == agentTypeID_) return;
  NavHost* host = host_.Get();
  // Must come before the id changes: the crowd holding the slot is looked up by the old
  // agentTypeID_.
  if (host && crowdIndex_ >= 0) host->crowd(agentTypeID_)->Remove(*this);
  agentTypeID_ = id;
  wantsDestination_ = false;
  if (host && isActiveAndEnabled()) host->Place(*this);
}

void NavAgent::SetRadius(float r) {
  radius_ = NonNegative(r);
  PushParams();
}

void NavAgent::SetHeight(float h) {
  // Height never becomes 0: zero, negative and non-finite input is stored as 0.01.
  height_ = NonNegative(h) > 0.0f ? h : 0.01f;
  PushParams();
}

void NavAgent::SetSpeed(float s) {
  speed_ = NonNegative(s);
  PushParams();
}

void NavAgent::SetAcceleration(float a) {
  acceleration_ = NonNegative(a);
  PushParams();
}

void NavAgent::SetAvoidancePriority(int p) {
  avoidancePriority_ = Mathf::Clamp(p, 0, 99);
  PushParams();
}

void NavAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  PushParams();
}

void NavAgent::SetBaseOffset(float offset) {
  if (!std::isfinite(offset)) return;
  baseOffset_ = offset;
  if (!CrowdAgent()) return;
  transform()->SetPosition(Lifted(host_->crowd(agentTypeID_)->Position(*this)));
  // Recorded so that this shift counts as the agent's own write and not as something else moving
  // the object.
  written_ = transform()->position();
}

void NavAgent::PushParams() {
  NavHost* host = host_.Get();
  // Stopping is expressed as a maximum speed of 0. speed_ itself is untouched, so
  // SetStopped(false) restores it, and the path stays in the crowd.
  if (host && crowdIndex_ >= 0) host->crowd(agentTypeID_)->PushParams(*this, stopped_ ? 0.0f : speed_);
}

bool NavAgent::SetDestination(Vector3 target) {
  NavHost* host = host_.Get();
  if (!host || crowdIndex_ < 0) {
    LogWarning("navigation: SetDestination on '" + name() + "', which is not on a navigation mesh");
    return false;
  }
  if (!host->crowd(agentTypeID_)->RequestTarget(*this, target)) {
    LogWarning("navigation: no mesh near the destination of '" + name() + "'");
    return false;
  }
  // Stored only once the crowd has accepted the target; a refused request leaves the earlier
  // destination in force.
  destination_ = target;
  wantsDestination_ = true;
  arrived_ = false;
  return true;
}

bool NavAgent::Warp(Vector3 position) {
  NavHost* host = host_.Get();
  if (!host || !isActiveAndEnabled() || !IsFinite(position)) return false;
  // The old slot is given up first, then the object is moved, then the host places it afresh.
  // wantsDestination_ is left set, unlike in SetAgentTypeID, so the destination outlives the warp.
  if (crowdIndex_ >= 0) host->crowd(agentTypeID_)->Remove(*this);
  transform()->SetPosition(position);
  host->Place(*this);
  return crowdIndex_ >= 0;
}

void NavAgent::ResetPath() {
  wantsDestination_ = false;
  if (NavHost* host = host_.Get(); host && crowdIndex_ >= 0) host->crowd(agentTypeID_)->ResetTarget(*this);
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  PushParams();
}

const dtCrowdAgent* NavAgent::CrowdAgent() const {
  NavHost* host = host_.Get();
  return host && crowdIndex_ >= 0 ? host->crowd(agentTypeID_)->Get(*this) : nullptr;
}

// Overlaps with hasPath on purpose of the states: in the two WAITING states Detour already steers
// along a provisional corridor while the full search runs, so both return true. In REQUESTING only
// this one does.
bool NavAgent::pathPending() const {
  const dtCrowdAgent* ag = CrowdAgent();
  return ag && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

bool NavAgent::hasPath() const {
  const dtCrowdAgent* ag = CrowdAgent();
  return ag && (ag->targetState == DT_CROWDAGENT_TARGET_VALID ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

NavPathStatus NavAgent::pathStatus() const {
  const dtCrowdAgent* ag = CrowdAgent();
  if (!ag) return NavPathStatus::Invalid;
  switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
      // Partial here is a finished search that could not reach the target; in the waiting states
      // below it means the route is still provisional.
      return ag->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      return NavPathStatus::Partial;
    default:
      return NavPathStatus::Invalid;
  }
}

bool NavAgent::isOnNavMesh() const {
  const dtCrowdAgent* ag = CrowdAgent();
  // Being in the crowd is not enough: an agent crossing an off-mesh connection, or whose polygon
  // was lost, is not WALKING and gives false.
  return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

Vector3 NavAgent::velocity() const {
  const dtCrowdAgent* ag = CrowdAgent();
  // A non-null record implies that host_ resolved and a slot exists, so host_ is used without a
  // second check.
  return ag ? host_->crowd(agentTypeID_)->mesh().impl().FromMesh(ag->vel) : Vector3{};
}

void NavAgent::SetVelocity(Vector3 v) {
  NavHost* host = host_.Get();
  dtCrowdAgent* ag = host && crowdIndex_ >= 0 ? host->crowd(agentTypeID_)->Edit(*this) : nullptr;
  if (!ag || !IsFinite(v)) return;
  const Vector3 m = host->crowd(agentTypeID_)->mesh().impl().ToMesh(v);
  ag->vel[0] = m.x;
  ag->vel[1] = m.y;
  ag->vel[2] = m.z;
}

Vector3 NavAgent::desiredVelocity() const {
  const dtCrowdAgent* ag = CrowdAgent();
  return ag ? host_->crowd(agentTypeID_)->mesh().impl().FromMesh(ag->dvel) : Vector3{};
}

float NavAgent::remainingDistance() const {
  return CrowdAgent() ? host_->crowd(agentTypeID_)->RemainingDistance(*this) : 0.0f;
}

Vector3 NavAgent::nextPosition() const {
  // While placed this is the mesh point without the base offset; otherwise it is the object's own
  // position, offset included.
  return CrowdAgent() ? host_->crowd(agentTypeID_)->Position(*this) : transform()->position();
}

void NavAgent::OnEnable() {
  host_ = &NavHost::For(*world());
  host_->Register(*this);
}

void NavAgent::OnDisable() {
  // Enabling the agent again does not resume the old trip; a new SetDestination is needed.
  wantsDestination_ = false;
  if (NavHost* host = host_.Get()) host->Unregister(*this);
}

void NavAgent::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  agentTypeID_ = JsonInt(props, "agentTypeID", agentTypeID_);
  SetRadius(JsonFloat(props, "radius", radius_));
  SetHeight(JsonFloat(props, "height", height_));
  SetSpeed(JsonFloat(props, "speed", speed_));
  SetAcceleration(JsonFloat(props, "acceleration", acceleration_));
  SetAngularSpeed(JsonFloat(props, "angularSpeed", angularSpeed_));
  SetStoppingDistance(JsonFloat(props, "stoppingDistance", stoppingDistance_));
  // Loaded values pass through the setters and so meet the same limits: a priority of 150 is
  // stored as 99.
  SetAvoidancePriority(JsonInt(props, "avoidancePriority", avoidancePriority_));
  SetAreaMask(JsonInt(props, "areaMask", areaMask_));
  SetBaseOffset(JsonFloat(props, "baseOffset", baseOffset_));
  stopped_ = JsonBool(props, "isStopped", stopped_);
}

HM_REGISTER_COMPONENT(NavAgent)

}  // namespace hm
