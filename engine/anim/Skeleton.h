#pragma once
// Skeletons are plain object trees: bones are child objects found by name or by path. The
// skinned-mesh component holds a mesh's bone list and bind poses for the renderer.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Matrix4x4.h"

namespace hm {

class Asset;

// A bone below `root`: "A/B/C" is a path of child names; a plain name is searched depth first
// (the root itself included). Null when absent.
Transform* FindBone(const Transform& root, std::string_view nameOrPath);
// The path of `bone` below `root` ("" for the root itself); none when it is not below it.
std::optional<std::string> BonePath(const Transform& root, const Transform& bone);

// Template properties: {"type": "SkinnedMesh", "mesh": "Path/To/Mesh", "rootBone": {"ref": "Bip001"},
//   "bones": [{"ref": "Bip001"}, {"ref": "Bip001/Bip001 Pelvis"}, ...],
//   "bindPoses": [[16 numbers, column-major], ...]}
class SkinnedMesh : public Component {
 public:
  SkinnedMesh() = default;
  SkinnedMesh(const SkinnedMesh& other);

  // The mesh to draw: its content path, and the loaded asset once the renderer resolved it.
  std::string meshPath;
  std::shared_ptr<const Asset> sharedMesh;

  // Bones in the order of the mesh's bone indices; entries may be empty (missing bones).
  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone);
  // Bone i's bind pose: from the mesh's space to the bone's space at binding time.
  const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_; }
  void SetBindPoses(std::vector<Matrix4x4> poses) { bindPoses_ = std::move(poses); }

  // The bones become the objects at `paths` below `root`, in order; missing ones stay empty.
  // Returns how many were missing.
  int MapBones(const Transform& root, const std::vector<std::string>& paths);
  // Bind poses from the current placement of the bones and of this object.
  void ComputeBindPoses();
  // Skinning matrices in this object's space: world-to-local x bone x bind pose. A missing bone
  // or bind pose counts as identity.
  void GetBoneMatrices(std::vector<Matrix4x4>& out) const;

  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::vector<Ref<Transform>> bones_;
  std::vector<Matrix4x4> bindPoses_;
  Ref<Transform> rootBone_;
};

}  // namespace hm
