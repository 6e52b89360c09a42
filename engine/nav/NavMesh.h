#pragma once
// One built navigation mesh for one agent type: tiled, with a tile cache so that obstacles carve
// holes into it and leave again without a rebuild of the whole mesh. Queries take and give engine
// coordinates (see NavTypes.h for the ceiling mirroring).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector.h"
#include "engine/nav/NavTypes.h"

namespace hm {

// A carving obstacle on one mesh; 0 is none.
using NavCarveId = std::uint32_t;

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Null (and the reason in `error`) when the input is invalid or Recast fails. An input with no
  // walkable face builds a mesh with no polygons.
  static std::unique_ptr<NavMesh> Build(const NavMeshBuildInput& input, const NavAgentTypeSettings& agent,
                                        const NavBuildSettings& settings, std::string* error = nullptr);

  const NavAgentTypeSettings& agentType() const;
  const NavBuildSettings& buildSettings() const;
  int polygonCount() const;

  // The nearest mesh point within `maxDistance` (straight-line) of `source` on the areas of
  // `areaMask`. False, with `hit.hit` false, when there is none or the arguments are not finite.
  bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
  // Corners of the shortest path; both ends are snapped within the build settings' queryExtents.
  // Partial when the end cannot be reached (the path ends as near as it gets), Invalid (and false)
  // when either end is off the mesh.
  bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const;

  // Carving. A cylinder stands on `bottomCenter`; a box turns about Y by `yawDegrees`. Holes are
  // widened by the agent type's radius so agents keep their bodies out, and reach the agent's climb
  // past the walked side. Changes take effect on the next Flush (at most `maxObstacles` at once;
  // 0 when full).
  NavCarveId AddCylinder(Vector3 bottomCenter, float radius, float height);
  NavCarveId AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees);
  void Remove(NavCarveId id);
  // Rebuilds the tiles touched by obstacle changes. True when nothing is left to do.
  bool Flush();
  bool upToDate() const;

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm
