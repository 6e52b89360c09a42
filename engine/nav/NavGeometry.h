#pragma once
// Walkable geometry of a scene for the navigation meshes, in its object's local space. When a
// scene has loaded, the NavHost gathers the active NavGeometry of that scene (taken into world
// space) and builds the scene's meshes from it. `agentTypes` says which meshes it feeds (bit 0
// ground, bit 1 ceiling; both by default).
//
// Template properties: "agentTypes" (int), "boxes" ([{"center": [x,y,z], "size": [x,y,z],
// "area": n}]), "vertices" ([[x,y,z], ...]), "indices" ([i, ...]), "areas" ([n, ...] per triangle).
#include "engine/core/Component.h"
#include "engine/nav/NavTypes.h"

namespace hm {

class NavGeometry : public Component {
 public:
  NavMeshBuildInput& geometry() { return geometry_; }
  const NavMeshBuildInput& geometry() const { return geometry_; }
  int agentTypes() const { return agentTypes_; }
  void SetAgentTypes(int mask) { agentTypes_ = mask; }

  // Adds this geometry, in world space, to the inputs it feeds.
  void AppendTo(NavSceneSource& source) const;

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  NavMeshBuildInput geometry_;
  int agentTypes_ = (1 << kGroundAgentType) | (1 << kCeilingAgentType);
};

}  // namespace hm
