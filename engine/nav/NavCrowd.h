#pragma once
// Internal to the navigation module: the Detour crowd of one mesh and its agents' slots. The crowd
// starts small and doubles when full, up to its maximum: Detour walks every slot several times a
// frame, so idle slots cost as much as agents.
#include <DetourCrowd.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace hm {

class NavAgent;
class WorkerPool;

class NavCrowd {
 public:
  // pool (may be null) shares the step of a crowd of many agents; it outlives the crowd.
  NavCrowd(std::shared_ptr<NavMesh> mesh, int maxAgents, float maxAgentRadius, WorkerPool* pool);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  bool ok() const { return crowd_ != nullptr; }
  NavMesh& mesh() const { return *mesh_; }
  const std::shared_ptr<NavMesh>& sharedMesh() const { return mesh_; }

  static constexpr int kInitialSlots = 32;

  // Adds the agent at a mesh point (already snapped); false when the crowd is at its maximum.
  bool Add(NavAgent& agent, Vector3 meshPoint);
  void Remove(NavAgent& agent);
  void PushParams(NavAgent& agent, float maxSpeed);
  // Snaps the target with the agent's areas and asks for a path; false when off the mesh.
  bool RequestTarget(NavAgent& agent, Vector3 target);
  void ResetTarget(NavAgent& agent);

  const dtCrowdAgent* Get(const NavAgent& agent) const;
  dtCrowdAgent* Edit(NavAgent& agent);
  Vector3 Position(const NavAgent& agent) const;
  // Path length left, in metres; 0 without a target.
  float RemainingDistance(const NavAgent& agent) const;
  void Update(float deltaTime);
  const std::vector<NavAgent*>& slots() const { return slots_; }
  int capacity() const { return static_cast<int>(slots_.size()); }

 private:
  dtCrowd* MakeCrowd(int slots, float maxAgentRadius, dtNavMesh* nav) const;
  static void RunOnPool(void* pool, int n, dtCrowdLoopBody body, void* data);
  // Moves every agent into a crowd of twice the slots, keeping its place, speed and destination.
  bool Grow();
  int FilterFor(int areaMask);
  dtCrowdAgentParams Params(NavAgent& agent, float maxSpeed);

  std::shared_ptr<NavMesh> mesh_;
  WorkerPool* pool_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  std::vector<NavAgent*> slots_;
  int maxAgents_ = 0;
  float maxAgentRadius_ = 0.0f;
  std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks_{};
  int filterCount_ = 1;
};

}  // namespace hm
