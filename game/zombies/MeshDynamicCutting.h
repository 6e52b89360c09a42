#pragma once
// Missing-limb variants of a zombie's full model: the full mesh's six sub-meshes are its body
// parts, and a variant keeps the triangles of the parts it still has (every vertex is kept, so
// bone weights and bind poses stay valid).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class Mesh;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ZombieBase;

class MeshDynamicCutting {
 public:
  // Sub-mesh numbers of the parts in the full model.
  static constexpr int RightFootIndex = 0, BodyIndex = 1, RightHandIndex = 2, HeadIndex = 3, LeftFootIndex = 4,
                       LeftHandIndex = 5;

  // The sub-meshes a variant keeps, in the order right foot, body, right hand, head, left foot,
  // left hand.
  static std::vector<int> PartsOf(ModelStatus status);
  // The variant's name: every "0000" of the pattern becomes the variant's four digits.
  static std::string VariantName(const std::string& pattern, ModelStatus status);
  // The variant mesh: all vertices and their streams, the kept sub-meshes as one triangle list.
  static std::shared_ptr<hm::Mesh> CutMesh(const hm::Mesh& full, ModelStatus status);
  // Per-vertex tangents from the triangles (an incomplete last triangle is ignored; a
  // degenerate texture mapping adds nothing).
  static std::vector<hm::Vector4> Solve(const hm::Mesh& mesh);
  // Builds the variant beside the zombie's full-model child named `fullName`; none without it.
  static hm::Transform* GenerateMissingMesh(ZombieBase& zombie, const std::string& fullName, ModelStatus status);
  // The full model and the variants lost most often, built hidden when the zombie's meshes are
  // first set up; the others wait until needed. The model itself is hidden and renamed with
  // kUnusedSuffix. False for a model that is not made of the six body parts (it has no variants).
  static bool GenerateMeshes(ZombieBase& zombie, const std::string& fullName);
  static constexpr const char* kUnusedSuffix = "_Unused";
  // The shader of the zombie meshes on low-end devices.
  static constexpr const char* kLowDeviceShader = "Mobile/Diffuse";
};

// A loose body part that flies off: posed like the zombie it came off, bone by bone, so the limb
// leaves in the pose it had.
class DropPart : public hm::Component {
 public:
  hm::Ref<hm::SkinnedMeshRenderer> meshRender;
  hm::Ref<hm::Transform> root;

  // Copies the local pose of each of `parent`'s objects found at the same path below it; bones the
  // zombie lacks keep their own pose.
  void MapToParentBones(const hm::SceneObject& parent);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterMeshCuttingComponents();

}  // namespace VIrizuzu
