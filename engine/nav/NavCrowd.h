#pragma once
// Internal to the navigation module: the Detour crowd of one mesh and its agents' slots.
#include <DetourCrowd.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace hm {

class NavAgent;

class NavCrowd {
 public:
  NavCrowd(std::shared_ptr<NavMesh> mesh, int maxAgents, float maxAgentRadius);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  bool ok() const { return crowd_ != nullptr; }
  NavMesh& mesh() const { return *mesh_; }
  const std::shared_ptr<NavMesh>& sharedMesh() const { return mesh_; }

  // Adds the agent at a mesh point (already snapped); false when the crowd is full.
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

 private:
  int FilterFor(int areaMask);
  dtCrowdAgentParams Params(NavAgent& agent, float maxSpeed);

  std::shared_ptr<NavMesh> mesh_;
  dtCrowd* crowd_ = nullptr;
  std::vector<NavAgent*> slots_;
  std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks_{};
  int filterCount_ = 1;
};

}  // namespace hm
