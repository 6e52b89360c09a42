#pragma once
// The push a dying zombie's ragdoll gets.
#include "engine/core/math/Vector.h"

namespace VIrizuzu {

enum class RagdollEffectType : int32_t { None = 0, Force = 1, Explosion = 2, Mix = 3 };

class RagdollEffect {
 public:
  RagdollEffectType type = RagdollEffectType::None;
  hm::Vector3 force;
  hm::Vector3 forcePoint;
  hm::Vector3 explosionPoint;
  float explosionForce = 0.0f;
  float explosionRadius = 0.0f;
};

}  // namespace VIrizuzu
