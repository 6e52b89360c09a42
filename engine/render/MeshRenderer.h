#pragma once
// What draws: a Renderer component gives the frame builder one mesh (in its own space or already in
// world space), its world matrix and one material per sub-mesh.
//   MeshFilter + MeshRenderer   a mesh placed by the object's transform
//   SkinnedMeshRenderer         a mesh deformed by bone transforms (skinned on the CPU each frame)
// Particles, lines, trails and 3D text are renderers too (their own headers).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace hm {

class Mesh;
struct CameraView;

// A renderer's geometry for one camera.
struct RenderGeometry {
  const Mesh* mesh = nullptr;
  Matrix4x4 model;  // mesh space to world space
};

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  // --- materials: one per sub-mesh ---
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copies: the first call replaces each shared material with a copy, so
  // changing them changes this renderer only.
  std::shared_ptr<Material> material();
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  int sortingOrder = 0;         // within one queue, lower draws first
  std::string sortingLayerName = "Default";

  // The world-space box of what it draws (for culling, LOD sizes, sorting).
  virtual Bounds bounds() const;
  // Enabled on an active object and not switched off by its LOD group this frame.
  bool isVisible() const;

  // The geometry to draw for this view; false when there is nothing to draw.
  virtual bool Geometry(const CameraView& view, RenderGeometry& out);

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

  // Set by the frame builder while it picks LOD levels.
  bool lodCulled = false;
  // Set by the UI drawing for what it draws on the 2D canvas; cameras leave it.
  bool canvasDrawn = false;

 protected:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;
  MaterialPropertyBlock block_;
};

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter&) = default;

  std::shared_ptr<const Mesh> sharedMesh() const { return shared_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { shared_ = std::move(mesh); own_.reset(); }
  // This filter's own mutable copy (made on the first call; meshes built at run time go here).
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) { own_ = mesh; shared_ = std::move(mesh); }
  const Mesh* current() const { return shared_.get(); }

  // "mesh": a content path, or "primitive": "Cube" / "Sphere" / ...
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::shared_ptr<const Mesh> shared_;
  std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
};

// Skinning: vertex = sum over its four weights of weight * boneMatrix[index] * vertex, where
// boneMatrix[i] = (renderer's world-to-local) * bones[i].localToWorld * bindposes[i].
// With no bones or mesh of its own, it draws the SkinnedMesh component on its object (the
// animation module's bones, bind poses and mesh path).
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  // Its own mesh, else the one of the object's SkinnedMesh component (loaded on first use).
  std::shared_ptr<const Mesh> sharedMesh() const;
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  // One transform per bind pose. A bone that is gone keeps its vertices in the bind pose.
  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* t) { rootBone_ = t; }
  bool updateWhenOffscreen = false;

  // The bone matrices of the current pose (renderer space).
  std::vector<Matrix4x4> BoneMatrices() const;
  // The deformed mesh of the current pose, in renderer space.
  void BakeMesh(Mesh& out) const;

  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::shared_ptr<Mesh> baked_;
  std::int64_t bakedFrame_ = -1;
};

// Positions and normals of `source` deformed by `boneMatrices` into `out` (which takes the other
// streams and triangles of `source` the first time). Indices without a matrix count as identity.
void SkinMesh(const Mesh& source, std::span<const Matrix4x4> boneMatrices, Mesh& out);

// The world box of a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace hm
