#pragma once
// Types of HSystem's live-event members (game/events/HSystemEvents.inc).
#include <cstdint>
#include <map>
#include <memory>

namespace hm {
class Material;
class Mesh;
class Texture2D;
}  // namespace hm

namespace VIrizuzu {

// The loaded looks of a boss-challenge zombie; a part the row names "null" stays none.
struct FrankensteinSkinData {
  std::int32_t zombieid = 0;
  std::shared_ptr<const hm::Mesh> headmesh;
  std::shared_ptr<const hm::Mesh> skinmesh;
  std::shared_ptr<hm::Material> headmaterial;
  std::shared_ptr<hm::Material> skinmaterial;
};

}  // namespace VIrizuzu
