#pragma once
// Navigation of the current World. The NavHost (a component on a hidden persistent object
// "NavWorld", made on first use) holds the meshes of the loaded scene, one per agent type, and a
// crowd per mesh that it steps after every frame's Update (a crowd of hundreds of agents with a few
// worker threads beside the frame's own; the agents walk the same either way).
//
// Meshes come from a scene's NavGeometry components when the scene has loaded, or from
// LoadMeshes. Built meshes are cached by scene name: loading a scene again with the same geometry
// and settings reuses them (carving obstacles of the last visit are gone with their objects).
//
// `Navigation::` answers queries: the area-mask forms search every agent type's mesh and give the
// nearest point, the filter forms one agent type's mesh.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/nav/NavTypes.h"

namespace hm {

class NavAgent;
class NavCrowd;
class NavMesh;
class NavObstacle;
class WorkerPool;

class NavHost : public Component {
 public:
  NavHost();
  ~NavHost() override;

  static NavHost& For(World& world);
  static NavHost* Find(const World& world);

  // Settings for meshes built from now on (index = agent type id, 0 ground, 1 ceiling).
  const NavAgentTypeSettings& agentTypeSettings(int agentTypeID) const;
  void SetAgentTypeSettings(int agentTypeID, const NavAgentTypeSettings& settings);
  const NavBuildSettings& buildSettings() const { return build_; }
  void SetBuildSettings(const NavBuildSettings& settings) { build_ = settings; }

  // Makes the meshes of `sceneName` current: from the cache when built before from the same
  // source and settings, else built now. A type whose input is empty gets no mesh. Agents are
  // placed on the new meshes. False (logged) when a mesh fails to build; the other type's mesh
  // is still used.
  bool LoadMeshes(const std::string& sceneName, const NavSceneSource& source);
  // No current meshes: every agent goes off the mesh. The cache is kept.
  void ClearMeshes();
  void ClearCache() { cache_.clear(); }
  bool IsCached(const std::string& sceneName) const { return cache_.count(sceneName) != 0; }
  const std::string& currentScene() const { return current_; }
  NavMesh* mesh(int agentTypeID) const;
  int meshesBuilt() const { return built_; }  // builds done (cache hits excluded)
  // The threads that share the crowds' step (null before the first mesh).
  const WorkerPool* crowdPool() const { return pool_.get(); }

  // One crowd step: carving changes, placing and steering of every agent. The frame loop runs it
  // after Update with the scaled delta.
  void Step(float deltaTime);

 private:
  friend class NavAgent;
  friend class NavObstacle;
  class System;
  struct Cached {
    std::uint64_t key = 0;
    std::array<std::shared_ptr<NavMesh>, kNavAgentTypeCount> meshes;
  };

  NavCrowd* crowd(int agentTypeID) const;
  // The threads the crowds share, made again for the build settings' count; only while no crowd holds them.
  WorkerPool* CrowdPool();
  std::shared_ptr<NavMesh> sharedMesh(int agentTypeID) const;
  void Register(NavAgent& agent);
  void Unregister(NavAgent& agent);
  void Place(NavAgent& agent);
  void Register(NavObstacle& obstacle);
  void Unregister(NavObstacle& obstacle);
  void SyncObstacles();
  void SyncAgents();
  static float AllowedSpeed(const NavCrowd& crowd, NavAgent& agent);
  void WriteBack(float deltaTime);
  void SceneLoaded(Scene& scene);
  void SceneUnloading(Scene& scene);

  std::unique_ptr<System> system_;
  World* world_ = nullptr;
  std::array<NavAgentTypeSettings, kNavAgentTypeCount> types_;
  NavBuildSettings build_;
  std::unique_ptr<WorkerPool> pool_;  // before the crowds, which use it
  std::array<std::unique_ptr<NavCrowd>, kNavAgentTypeCount> crowds_;
  std::unordered_map<std::string, Cached> cache_;
  std::string current_;
  int built_ = 0;
  std::vector<NavAgent*> agents_;
  std::vector<NavObstacle*> obstacles_;
};

class Navigation {
 public:
  // Nearest mesh point within maxDistance of source, on any agent type's mesh.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavQueryFilter& filter);
  // On the ground agent type's mesh.
  static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
  static bool CalculatePath(Vector3 from, Vector3 to, const NavQueryFilter& filter, NavMeshPath& path);
  // The build settings by index (0 ground, 1 ceiling); the index is the agent type id.
  static int GetSettingsCount() { return kNavAgentTypeCount; }
  static NavAgentTypeSettings GetSettingsByIndex(int index);
};

// Registers NavAgent, NavObstacle and NavGeometry for templates (safe to call more than once).
void RegisterNavigationComponents();

}  // namespace hm
