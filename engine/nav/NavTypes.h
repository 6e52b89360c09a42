#pragma once
// Plain data of the navigation module: build inputs and settings, query results.
//
// Coordinates are the engine's (left-handed, Y up). The walk meshes only care that Y is up, so X
// and Z go to Recast as they are. A triangle faces where Cross(b - a, c - a) points; for the ground
// agent type the faces pointing up are walkable, for the ceiling agent type (crawlers) the faces
// pointing down. The ceiling mesh is built from its input mirrored in Y, so Recast sees ceilings as
// floors; every query mirrors back, so callers see ceiling points at the ceiling's height.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

struct Matrix4x4;

// Area masks: bit n selects area n (0..15). Area 0 is plain walkable ground.
constexpr int kAllNavAreas = -1;
constexpr int kMaxNavAreas = 16;

// The scene's agent types, by index of the build settings: ground walkers first, ceiling crawlers
// second. The ids equal the indexes.
constexpr int kGroundAgentType = 0;
constexpr int kCeilingAgentType = 1;
constexpr int kNavAgentTypeCount = 2;

// What a mesh is baked for: agents narrower and lower than this fit everywhere on it.
struct NavAgentTypeSettings {
  int agentTypeID = kGroundAgentType;
  float agentRadius = 0.3f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step walked up or down
  float agentSlope = 45.0f;  // steepest walkable slope, degrees
  bool ceiling = false;      // walk the downward faces
};

// Voxel and tile sizes shared by both agent types; the defaults suit rooms and streets of a few
// tens of metres.
struct NavBuildSettings {
  float cellSize = 0.15f;
  float cellHeight = 0.1f;
  int tileSize = 48;  // cells per tile side; obstacles rebuild whole tiles
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;
  float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
  int maxObstacles = 512;      // carving obstacles per mesh
  int maxAgents = 1024;        // agents per agent type at most (the crowd grows to it)
  float maxAgentRadius = 3.0f; // largest radius the crowd plans neighbours for
  // Threads that share a big crowd's step with the frame's own (-1: the machine's count, at most 3).
  int crowdWorkers = -1;
  // Where an agent's destination or a path end may be snapped to the mesh (half sizes).
  Vector3 queryExtents{2.0f, 4.0f, 2.0f};
  // How far an agent may stand from the mesh and still be placed on it.
  float agentPlacementDistance = 2.0f;
};

// Walkable geometry: triangles over a shared vertex list, optionally one area id per triangle.
struct NavMeshBuildInput {
  std::vector<Vector3> vertices;
  std::vector<int> indices;            // three per triangle
  std::vector<std::uint8_t> areas;     // empty: every triangle is area 0

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t area = 0);
  // A solid box: its top faces up, its bottom down (a floor slab walks on top for the ground type
  // and underneath for the ceiling type).
  void AddBox(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::Identity(),
              std::uint8_t area = 0);
  // Appends another input with its vertices taken through `toWorld`.
  void Append(const NavMeshBuildInput& other, const Matrix4x4& toWorld);
  // False (with the reason) for indices out of range, a count not a multiple of 3, non-finite
  // vertices, an area list of the wrong length or an area id of 16 or more.
  bool Validate(std::string* error) const;
};

// A scene's geometry for its two agent types; an empty input builds no mesh for that type.
struct NavSceneSource {
  NavMeshBuildInput ground;
  NavMeshBuildInput ceiling;
};

struct NavMeshHit {
  Vector3 position;
  float distance = 0.0f;
  int mask = 0;  // the area bit of the polygon hit
  bool hit = false;
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavPathStatus status = NavPathStatus::Invalid;
  void Clear() {
    corners.clear();
    status = NavPathStatus::Invalid;
  }
};

// Which mesh a query runs on and which areas it may cross.
struct NavQueryFilter {
  int agentTypeID = kGroundAgentType;
  int areaMask = kAllNavAreas;
};

}  // namespace hm
