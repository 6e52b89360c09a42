#pragma once
// Internal to the navigation module: the Detour objects behind a NavMesh.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cmath>
#include <memory>

#include "engine/nav/NavMesh.h"

namespace hm {

inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct NavMesh::Impl {
  NavAgentTypeSettings agent;
  NavBuildSettings settings;
  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtTileCache* cache = nullptr;
  std::unique_ptr<dtTileCacheAlloc> alloc;
  std::unique_ptr<dtTileCacheCompressor> compressor;
  std::unique_ptr<dtTileCacheMeshProcess> process;
  bool dirty = false;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl();

  // Engine space <-> mesh space (the ceiling mesh is mirrored in Y).
  Vector3 ToMesh(Vector3 p) const { return agent.ceiling ? Vector3{p.x, -p.y, p.z} : p; }
  Vector3 FromMesh(const float* p) const { return {p[0], agent.ceiling ? -p[1] : p[1], p[2]}; }
  Vector3 FromMesh(Vector3 p) const { return ToMesh(p); }

  // Area mask -> Detour filter (poly flags are one bit per area).
  static dtQueryFilter Filter(int areaMask);
  // Nearest polygon within the query extents; 0 when none.
  dtPolyRef Snap(const float* meshPos, const dtQueryFilter& filter, float* nearest) const;
};

}  // namespace hm
