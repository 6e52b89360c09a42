#pragma once
// Internal to the navigation module: the velocity sampling every crowd agent uses. Header-only, so
// that the avoidance's own tests can take it without the crowd.
#include <DetourObstacleAvoidance.h>

namespace hm {

// Detour's crowd defaults, but its medium quality (five directions on two rings, refined twice)
// instead of its default (seven, refined five times): the sampling was the largest single cost of a
// crowded frame.
inline dtObstacleAvoidanceParams CrowdAvoidanceParams() {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.4f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 2;
  return p;
}

}  // namespace hm
