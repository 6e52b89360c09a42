/*
 * Answers, for each kind of renderer, which mesh to draw, under which world matrix and with which
 * materials. Renderer holds the material list and a parallel list of flags that tells copied slots
 * from shared ones; the two must keep the same length. MeshRenderer takes its mesh from the
 * MeshFilter on the same object, while SkinnedMeshRenderer goes from sharedMesh through
 * BoneMatrices and SkinMesh to a mesh baked once per frame. Without a mesh, Geometry returns false
 * and bounds falls back to the transform's position.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace hm {

// Absolute matrix entries keep the new box aligned to the axes while it still holds the turned
// one. Extents (1, 1, 1) turned 45 degrees about z give 0.707 + 0.707 = 1.414 in x and y.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e;
  for (int row = 0; row < 3; ++row) {
    e[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
             std::fabs(m(row, 2)) * local.extents.z;
  }
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

// --- Renderer ---

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), sortingLayerName(other.sortingLayerName),
      materials_(other.materials_), ownCopy_(other.materials_.size(), false), block_(other.block_) {
  // A cloned renderer gets copies of the original's own materials, never the same objects.
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (i < other.ownCopy_.size() && other.ownCopy_[i] && materials_[i]) {
      materials_[i] = std::make_shared<Material>(*materials_[i]);
      ownCopy_[i] = true;
    }
  }
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

// Replaces slot 0 only and leaves the other sub-meshes' materials alone. Clearing the flag makes
// the next materials() call copy the new material instead of handing out the shared object.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.assign(1, false);
  } else {
    materials_[0] = std::move(material);
    ownCopy_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), false);
}

// The flag makes each slot copy once, so repeated calls return the same objects and earlier edits
// survive. Null slots stay null.
const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (!ownCopy_[i] && materials_[i]) {
      auto copy = std::make_shared<Material>(*materials_[i]);
      copy->name = materials_[i]->name + " (Instance)";
      materials_[i] = std::move(copy);
      ownCopy_[i] = true;
    }
  }
  return materials_;
}

// Copies the whole list, not just the first slot, since it goes through materials(). An empty list
// first gets the default material, so front() has something to return.
std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) SetSharedMaterial(Material::Default());
  return materials().front();
}

Bounds Renderer::bounds() const {
  const Transform* t = transform();
  Bounds b;
  b.center = t ? t->position() : Vector3{};
  return b;
}

bool Renderer::isVisible() const { return isActiveAndEnabled() && !lodCulled; }

bool Renderer::Geometry(const CameraView&, RenderGeometry&) { return false; }

void Renderer::ReadProperties(const nlohmann::json& p, PropertyContext&) {
  sortingOrder = p.value("sortingOrder", sortingOrder);
  sortingLayerName = p.value("sortingLayerName", sortingLayerName);
  std::vector<std::string> paths;
  if (p.contains("material")) paths.push_back(p.at("material").get<std::string>());
  if (p.contains("materials")) paths = p.at("materials").get<std::vector<std::string>>();
  // With neither key, or an empty list, the present materials stay. "materials" replaces
  // "material" when both are given.
  if (paths.empty()) return;
  std::vector<std::shared_ptr<Material>> mats;
  for (const std::string& path : paths) {
    auto m = Material::Load(path);
    // A failed load still fills its slot, so the materials after it keep their sub-mesh index.
    if (!m) {
      LogWarning("material \"" + path + "\" not found; using the default");
      m = Material::Default();
    }
    mats.push_back(std::move(m));
  }
  SetSharedMaterials(std::move(mats));
}

// --- MeshFilter / MeshRenderer ---

std::shared_ptr<Mesh> MeshFilter::mesh() {
  // Pointing shared_ at the copy makes current() return the mesh the caller edits, while other
  // holders of the old shared mesh do not see the edits. With no shared mesh the copy starts
  // empty.
  if (!own_) {
    own_ = shared_ ? shared_->Clone() : std::make_shared<Mesh>();
    shared_ = own_;
  }
  return own_;
}

void MeshFilter::ReadProperties(const nlohmann::json& p, PropertyContext& ctx) {
  if (p.contains("primitive")) {
    PrimitiveType type{};
    const auto name = p.at("primitive").get<std::string>();
    if (Primitives::ParseType(name, type)) SetSharedMesh(Primitives::Shared(type));
    else LogWarning(ctx.source() + ": unknown primitive \"" + name + "\"");
  }
  // Read after "primitive", so a mesh path wins when both are given. A failed load sets null, and
  // MeshRenderer then draws nothing.
  if (p.contains("mesh")) {
    const auto path = p.at("mesh").get<std::string>();
    auto m = Mesh::Load(path);
    if (!m) LogWarning(ctx.source() + ": mesh \"" + path + "\" not found");
    SetSharedMesh(std::move(m));
  }
}

Bounds MeshRenderer::bounds() const {
  const MeshFilter* f = sceneObject()->GetComponent<MeshFilter>();
  if (!f || !f->current()) return Renderer::bounds();
  return TransformBounds(f->current()->bounds(), transform()->localToWorldMatrix());
}

bool MeshRenderer::Geometry(const CameraView&, RenderGeometry& out) {
  const MeshFilter* f = sceneObject()->GetComponent<MeshFilter>();
  if (!f || !f->current()) return false;
  out.mesh = f->current();
  out.model = transform()->localToWorldMatrix();
  return true;
}

// --- skinning ---

void SkinMesh(const Mesh& source, std::span<const Matrix4x4> bones, Mesh& out) {
  const auto& v = source.vertices();
  const auto& n = source.normals();
  const auto& w = source.boneWeights();
  // Matching counts are taken to mean that out already holds this source's other streams, so
  // repeated bakes rewrite only positions and normals.
  if (out.vertexCount() != v.size() || out.subMeshCount() != source.subMeshCount()) {
    out.Clear();
    out.SetVertices(v);
    out.SetUV(source.uv());
    out.SetColors(source.colors());
    out.SetSubMeshCount(source.subMeshCount());
    for (int s = 0; s < source.subMeshCount(); ++s) out.SetTriangles(source.GetTriangles(s), s);
  }
  std::vector<Vector3> pos(v.size()), nrm(n.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i >= w.size()) {
      pos[i] = v[i];
      if (i < n.size()) nrm[i] = n[i];
      continue;
    }
    Vector3 p, q;
    float total = 0.0f;
    for (std::size_t k = 0; k < 4; ++k) {
      const float wt = w[i].weight[k];
      if (wt == 0.0f) continue;
      const auto bi = static_cast<std::size_t>(w[i].boneIndex[k]);
      const Matrix4x4 m = bi < bones.size() ? bones[bi] : Matrix4x4();
      p += m.MultiplyPoint3x4(v[i]) * wt;
      if (i < n.size()) q += m.MultiplyVector(n[i]) * wt;
      total += wt;
    }
    // Dividing by the sum corrects weights that do not add up to 1: a single weight of 0.5 on a
    // bone that puts the vertex at x = 4 gives 2 / 0.5 = 4. Normals need only renormalising.
    pos[i] = total > 0.0f ? p / total : v[i];
    if (i < n.size()) nrm[i] = total > 0.0f ? q.Normalized() : n[i];
  }
  out.SetVertices(std::move(pos));
  out.SetNormals(std::move(nrm));
  out.RecalculateBounds();
}

// The baked mesh and its frame are left out, so a clone skins into a mesh of its own instead of
// writing over the original's.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& o)
    : Renderer(o), updateWhenOffscreen(o.updateWhenOffscreen), mesh_(o.mesh_), bones_(o.bones_),
      rootBone_(o.rootBone_) {}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  for (const auto& b : bones_) out.push_back(b.Get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
  // Forgets the frame already skinned, so Geometry bakes again with the new bones even within the
  // same frame.
  bakedFrame_ = -1;
}

void SkinnedMeshRenderer::RemapRefs(const RefRemap& remap) {
  for (auto& b : bones_) b = remap.Map(b);
  rootBone_ = remap.Map(rootBone_);
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::sharedMesh() const {
  if (mesh_) return mesh_;
  SkinnedMesh* skin = sceneObject() ? sceneObject()->GetComponent<SkinnedMesh>() : nullptr;
  if (!skin) return nullptr;
  auto mesh = std::dynamic_pointer_cast<const Mesh>(skin->sharedMesh);
  if (!mesh && !skin->meshPath.empty()) {
    mesh = Mesh::Load(skin->meshPath);
    if (!mesh) LogWarning("skinned mesh \"" + skin->meshPath + "\" not found");
    skin->sharedMesh = mesh;
  }
  return mesh;
}

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
  std::vector<Matrix4x4> out;
  const SkinnedMesh* skin = bones_.empty() ? sceneObject()->GetComponent<SkinnedMesh>() : nullptr;
  const std::vector<Ref<Transform>>& bones = skin ? skin->bones() : bones_;
  const auto mesh = sharedMesh();
  // The skin's own bind poses win; without them the mesh's are used.
  static const std::vector<Matrix4x4> kNone;
  const std::vector<Matrix4x4>& poses =
      skin && !skin->bindPoses().empty() ? skin->bindPoses() : mesh ? mesh->bindposes() : kNone;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  // The longer list sets the size: a pose without a bone gives identity, and a bone without a pose
  // uses an identity pose.
  out.resize(std::max(poses.size(), bones.size()));
  // Take a renderer at x = 1, a bone at x = 3 and a bind pose of -2 in x: a vertex at x = 2 goes
  // to 0, then 3, then back to 2. With the bone at x = 4 it ends at 3.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
    // A missing bone leaves its vertices where the mesh has them.
    out[i] = bone ? toLocal * bone->localToWorldMatrix() * (i < poses.size() ? poses[i] : Matrix4x4()) : Matrix4x4();
  }
  return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  const auto mesh = sharedMesh();
  if (!mesh) {
    out.Clear();
    return;
  }
  const auto matrices = BoneMatrices();
  SkinMesh(*mesh, matrices, out);
}

Bounds SkinnedMeshRenderer::bounds() const {
  const auto mesh = sharedMesh();
  if (!mesh) return Renderer::bounds();
  // Prefers the last baked pose, so the box follows the animation once Geometry has run; before
  // that the undeformed mesh stands in.
  const Mesh* m = baked_ && baked_->vertexCount() ? baked_.get() : mesh.get();
  return TransformBounds(m->bounds(), transform()->localToWorldMatrix());
}

bool SkinnedMeshRenderer::Geometry(const CameraView& view, RenderGeometry& out) {
  if (!sharedMesh()) return false;
  if (!baked_) baked_ = std::make_shared<Mesh>();
  // Several cameras in one frame share one skinning pass.
  if (bakedFrame_ != view.frame) {
    BakeMesh(*baked_);
    bakedFrame_ = view.frame;
  }
  out.mesh = baked_.get();
  out.model = transform()->localToWorldMatrix();
  return true;
}

}  // namespace hm
