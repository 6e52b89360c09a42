#pragma once
// A navigation agent: moves its object over the navigation mesh of its agent type, steering
// round other agents. While enabled and placed on a mesh it belongs to that mesh's crowd, which
// the World's NavHost steps once per frame (after Update); the agent then writes its object's
// position and turns its yaw toward its velocity at `angularSpeed`.
//
// Placing: an agent is put on the mesh when it is enabled, when the mesh appears, on Warp, and
// when something else moves its object; it stays off the mesh (isOnNavMesh false) when no mesh
// point is within the build settings' agentPlacementDistance.
//
// Avoidance priority (0 most important .. 99) has no counterpart in the crowd: it scales how
// strongly the agent gives way to its neighbours (priority 0 does not give way at all).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/nav/NavTypes.h"

struct dtCrowdAgent;

namespace hm {

class NavHost;

class NavAgent : public Component {
 public:
  NavAgent() = default;
  NavAgent(const NavAgent& other);
  ~NavAgent() override;

  // --- settings (applied at once to a placed agent) ---
  int agentTypeID() const { return agentTypeID_; }
  void SetAgentTypeID(int id);  // an unknown id leaves the agent off every mesh
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  float speed() const { return speed_; }
  void SetSpeed(float s);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a);
  float angularSpeed() const { return angularSpeed_; }  // degrees per second
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond < 0.0f ? 0.0f : degreesPerSecond; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d < 0.0f ? 0.0f : d; }
  int avoidancePriority() const { return avoidancePriority_; }
  void SetAvoidancePriority(int p);
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask);
  // How far above its mesh point the agent holds its object (something standing on a step the
  // mesh does not have); the object moves with it at once.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset);

  // --- moving ---
  // Asks for a path to the mesh point nearest `target` (within the query extents). False, with an
  // error logged, when the agent is not on a mesh or the target is nowhere near it.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  // Puts the agent (and its object) on the mesh at the point nearest `position`; a destination
  // it had is asked for again. False when no mesh point is near.
  bool Warp(Vector3 position);
  // Forgets the destination and the path.
  void ResetPath();
  // A stopped agent brakes to a stand and keeps its path for when it runs again.
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped);

  bool pathPending() const;
  bool hasPath() const;
  NavPathStatus pathStatus() const;
  bool isOnNavMesh() const;
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 desiredVelocity() const;
  // Along the path corners to the destination; 0 without a path, infinity while one is pending.
  float remainingDistance() const;
  // Where the agent stands on the mesh (its object's position, less the base offset, once the
  // frame has run).
  Vector3 nextPosition() const;

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  friend class NavHost;
  friend class NavCrowd;
  void PushParams();
  Vector3 Lifted(Vector3 meshPoint) const { return {meshPoint.x, meshPoint.y + baseOffset_, meshPoint.z}; }
  const dtCrowdAgent* CrowdAgent() const;

  int agentTypeID_ = kGroundAgentType;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  int avoidancePriority_ = 50;
  int areaMask_ = kAllNavAreas;
  float baseOffset_ = 0.0f;
  bool stopped_ = false;
  bool wantsDestination_ = false;
  Vector3 destination_;

  // Host bookkeeping.
  Ref<NavHost> host_;
  int crowdIndex_ = -1;   // slot in the crowd of agentTypeID_, -1 when not placed
  Vector3 written_;       // position last written to the transform
  bool placeFailedLogged_ = false;
  bool arrived_ = false;  // within the stopping distance of the destination
};

}  // namespace hm
