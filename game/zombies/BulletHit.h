#pragma once
// One entry of a shot's hit list and the list's ordered insert.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// Loose body parts fly on a layer of their own (the battle's layer list names the rest).
inline constexpr int kLayerLoosePart = 17;

struct BulletHit {
  hm::Ref<hm::SceneObject> source;  // empty for hits found on a zombie
  hm::Ref<hm::Transform> hitObject;
  hm::Vector3 hitPosition;
  float distance = 0.0f;
};

// Keeps the list in ascending distance; an equal distance goes behind the entries already there.
void AddBulletHit(std::vector<BulletHit>& hits, BulletHit hit);

}  // namespace VIrizuzu
