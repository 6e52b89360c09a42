/*
 * Cuts missing-limb variants out of a zombie's full model and poses the loose limbs that fall off.
 * GenerateMeshes hides and renames the full model, then has GenerateMissingMesh build the first
 * variants; later requests find the same template by its suffix. A variant's status is turned into
 * sub-mesh numbers, whose triangles are joined into one mesh with fresh tangents, and a cache
 * shares that mesh between zombies with the same full mesh. DropPart works separately, copying
 * local bone poses from the zombie by path.
 */
#include "game/zombies/MeshDynamicCutting.h"

#include <cmath>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/util/Utils.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEventDress.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

// Which parts each variant keeps: head, body, right hand, left hand, right foot, left foot.
struct Keeps {
  bool head, body, rightHand, leftHand, rightFoot, leftFoot;
};

// Derives the kept parts from the status's spelling. RightLeg_Hands splits into "RightLeg" and
// "Hands", so the right foot and both hands go, while head, body and left foot stay.
Keeps KeepsOf(ModelStatus status) {
  const std::string name = [status] {
    switch (status) {
      case ModelStatus::RightLeg: return "RightLeg";
      case ModelStatus::LeftLeg: return "LeftLeg";
      case ModelStatus::Legs: return "Legs";
      case ModelStatus::RightHand: return "RightHand";
      case ModelStatus::RightLeg_RightHand: return "RightLeg_RightHand";
      case ModelStatus::LeftLeg_RightHand: return "LeftLeg_RightHand";
      case ModelStatus::Legs_RightHand: return "Legs_RightHand";
      case ModelStatus::RightLeg_LeftHand: return "RightLeg_LeftHand";
      case ModelStatus::LeftLeg_LeftHand: return "LeftLeg_LeftHand";
      case ModelStatus::Legs_LeftHand: return "Legs_LeftHand";
      case ModelStatus::LeftHand: return "LeftHand";
      case ModelStatus::RightLeg_Hands: return "RightLeg_Hands";
      case ModelStatus::LeftLeg_Hands: return "LeftLeg_Hands";
      case ModelStatus::Head: return "Head";
      case ModelStatus::RightLeg_Head: return "RightLeg_Head";
      case ModelStatus::LeftLeg_Head: return "LeftLeg_Head";
      case ModelStatus::Legs_Head: return "Legs_Head";
      case ModelStatus::RightHand_Head: return "RightHand_Head";
      case ModelStatus::RightLeg_RightHand_Head: return "RightLeg_RightHand_Head";
      case ModelStatus::LeftLeg_RightHand_Head: return "LeftLeg_RightHand_Head";
      case ModelStatus::LeftHand_Head: return "LeftHand_Head";
      case ModelStatus::RightLeg_LeftHand_Head: return "RightLeg_LeftHand_Head";
      case ModelStatus::LeftLeg_LeftHand_Head: return "LeftLeg_LeftHand_Head";
      case ModelStatus::Hands_Head: return "Hands_Head";
      case ModelStatus::Hands: return "Hands";
      // Full and any status not listed end up here: an empty name skips the split loop, nothing is
      // missing and all six parts are kept.
      default: return "";
    }
  }();
  // The name lists what is missing, separated by "_".
  std::vector<std::string> missing;
  std::size_t start = 0;
  // For "LeftLeg_Head" the first pass finds "_" at 7 and stores "LeftLeg", then start becomes 8;
  // the second finds no "_", stores "Head" and leaves the loop.
  while (start < name.size()) {
    const std::size_t end = name.find('_', start);
    missing.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const auto lacks = [&missing](const char* part) {
    for (const std::string& m : missing) {
      if (m == part) return true;
    }
    return false;
  };
  // Names are compared whole, so "Hands" does not match "RightHand" or "LeftHand"; the plurals
  // need their own flags, which then count against both sides.
  const bool legs = lacks("Legs"), hands = lacks("Hands");
  return {!lacks("Head"), true, !(hands || lacks("RightHand")), !(hands || lacks("LeftHand")),
          !(legs || lacks("RightLeg")), !(legs || lacks("LeftLeg"))};
}

}  // namespace

// The numbers come out ascending, which fixes the triangle order in CutMesh. Hands_Head gives 0,
// 1, 4: right foot, body, left foot.
std::vector<int> MeshDynamicCutting::PartsOf(ModelStatus status) {
  const Keeps k = KeepsOf(status);
  std::vector<int> parts;
  if (k.rightFoot) parts.push_back(RightFootIndex);
  if (k.body) parts.push_back(BodyIndex);
  if (k.rightHand) parts.push_back(RightHandIndex);
  if (k.head) parts.push_back(HeadIndex);
  if (k.leftFoot) parts.push_back(LeftFootIndex);
  if (k.leftHand) parts.push_back(LeftHandIndex);
  return parts;
}

std::string MeshDynamicCutting::VariantName(const std::string& pattern, ModelStatus status) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(status));
  std::string name = pattern;
  // The search resumes behind the digits just written. For a status of value 0 the replacement is
  // "0000" again, and searching from the same place would never end.
  for (std::size_t at = name.find("0000"); at != std::string::npos; at = name.find("0000", at + 4)) {
    name.replace(at, 4, digits);
  }
  return name;
}

// Sums each triangle's texture directions at its corners, then makes the sum perpendicular to the
// vertex normal. The w component records whether the mapping is mirrored. A mesh without texture
// coordinates gets (0, 0, 0, 1) throughout.
std::vector<hm::Vector4> MeshDynamicCutting::Solve(const hm::Mesh& mesh) {
  const auto& positions = mesh.vertices();
  const auto& uv = mesh.uv();
  const auto& normals = mesh.normals();
  const std::size_t count = positions.size();
  std::vector<Vector3> sDir(count), tDir(count);
  const std::vector<std::uint32_t> triangles = mesh.triangles();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // A triangle pointing past the positions or the texture coordinates is skipped whole, which
    // keeps the reads below in range.
    if (a >= count || b >= count || c >= count || a >= uv.size() || b >= uv.size() || c >= uv.size()) continue;
    const Vector3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
    const float s1 = uv[b].x - uv[a].x, s2 = uv[c].x - uv[a].x;
    const float t1 = uv[b].y - uv[a].y, t2 = uv[c].y - uv[a].y;
    const float det = s1 * t2 - s2 * t1;
    if (det == 0.0f || !std::isfinite(det)) continue;  // a degenerate mapping adds no direction
    const float r = 1.0f / det;
    // Solves the edges for the directions in which u and v grow. With e1 = (1,0,0), e2 = (0,1,0)
    // and texture steps (2,0) and (0,2), det is 4 and r 0.25, so sd is (0.5,0,0) and td (0,0.5,0).
    const Vector3 sd = (e1 * t2 - e2 * t1) * r;
    const Vector3 td = (e2 * s1 - e1 * s2) * r;
    for (const std::uint32_t v : {a, b, c}) {
      sDir[v] = sDir[v] + sd;
      tDir[v] = tDir[v] + td;
    }
  }
  std::vector<hm::Vector4> tangents(count);
  for (std::size_t v = 0; v < count; ++v) {
    const Vector3 n = v < normals.size() ? normals[v].Normalized() : Vector3{0, 1, 0};
    // Removes the part along the normal: for n = (0,1,0) and a sum of (1,1,0), the dot product is
    // 1 and (1,0,0) remains.
    Vector3 t = sDir[v] - n * Vector3::Dot(n, sDir[v]);
    const float length = t.Magnitude();
    // Opposing directions can cancel out; a near-zero length yields a zero tangent instead of a
    // division that would spread NaN or infinity.
    t = length > 1e-12f ? t / length : Vector3{};
    // With n = (0,0,1) and t = (1,0,0) the cross product is (0,1,0): a v direction of (0,1,0)
    // gives 1, a mirrored one of (0,-1,0) gives -1.
    const float w = Vector3::Dot(Vector3::Cross(n, t), tDir[v]) < 0.0f ? -1.0f : 1.0f;
    tangents[v] = hm::Vector4(t.x, t.y, t.z, w);
  }
  return tangents;
}

std::shared_ptr<hm::Mesh> MeshDynamicCutting::CutMesh(const hm::Mesh& full, ModelStatus status) {
  auto mesh = std::make_shared<hm::Mesh>();
  mesh->SetVertices(full.vertices());
  mesh->SetUV(full.uv());
  mesh->SetNormals(full.normals());
  mesh->SetColors(full.colors());
  std::vector<std::uint32_t> triangles;
  for (const int part : PartsOf(status)) {
    const auto& list = full.GetTriangles(part);
    triangles.insert(triangles.end(), list.begin(), list.end());
  }
  mesh->SetTriangles(std::move(triangles), 0);
  // Must follow SetTriangles, since Solve reads the triangles back from this mesh. Only kept parts
  // therefore shape the tangents, also at vertices shared with a removed part.
  mesh->SetTangents(Solve(*mesh));
  mesh->SetBoneWeights(full.boneWeights());
  mesh->SetBindposes(full.bindposes());
  mesh->RecalculateBounds();
  return mesh;
}

namespace {

// The full model a zombie's level cuts its variants from: the hidden template once its meshes
// were set up, before that the model child itself. Only a model of the six body parts cuts.
hm::Transform* CuttingTemplate(ZombieBase& zombie, const std::string& fullName) {
  hm::Transform* model = nullptr;
  // The suffixed child wins wherever it stands among the children, because after setup the plain
  // name may belong to the full variant, which has a single sub-mesh and cannot be cut.
  for (hm::Transform* child : zombie.transform()->children()) {
    const std::string& name = child->sceneObject()->name();
    if (name == fullName + MeshDynamicCutting::kUnusedSuffix) return child;
    if (name == fullName && !model) model = child;
  }
  const auto* renderer = model ? model->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>() : nullptr;
  const auto mesh = renderer ? renderer->sharedMesh() : nullptr;
  return mesh && mesh->subMeshCount() > MeshDynamicCutting::LeftHandIndex ? model : nullptr;
}

// Every pooled copy of a kind shares its template's full mesh, so a variant is cut once per
// template and level; the copies only make their objects.
std::shared_ptr<const hm::Mesh> CutOnce(const std::shared_ptr<const hm::Mesh>& full, ModelStatus status) {
  struct Cuts {
    // Weak, so the cache does not keep a full mesh alive; its variants are held strongly until the
    // entry is dropped.
    std::weak_ptr<const hm::Mesh> full;
    std::map<ModelStatus, std::shared_ptr<const hm::Mesh>> variants;
  };
  static std::map<const hm::Mesh*, Cuts> cache;
  // Has to run before the lookup: the key is a bare address, and a new mesh placed where a dead
  // one stood would otherwise be given the old mesh's variants.
  std::erase_if(cache, [](const auto& entry) { return entry.second.full.expired(); });
  Cuts& cuts = cache[full.get()];
  cuts.full = full;
  auto& variant = cuts.variants[status];
  if (!variant) variant = MeshDynamicCutting::CutMesh(*full, status);
  return variant;
}

}  // namespace

hm::Transform* MeshDynamicCutting::GenerateMissingMesh(ZombieBase& zombie, const std::string& fullName,
                                                       ModelStatus status) {
  hm::Transform* template_ = CuttingTemplate(zombie, fullName);
  const auto* source = template_ ? template_->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>() : nullptr;
  const auto full = source ? source->sharedMesh() : nullptr;
  // Checked before anything is created, so a failed request leaves no object behind. The count is
  // tested again because CuttingTemplate returns a suffixed child without looking at its mesh.
  if (!full || full->subMeshCount() <= LeftHandIndex) return nullptr;
  hm::SceneObject* object = hm::World::Current()->CreateObject(VariantName(fullName, status));
  object->transform()->SetParent(zombie.transform(), false);
  object->SetLayer(template_->sceneObject()->layer());
  auto* renderer = object->AddComponent<hm::SkinnedMeshRenderer>();
  renderer->SetSharedMesh(CutOnce(full, status));
  renderer->SetSharedMaterial(source->sharedMaterial());
  // The event skin goes on this variant's own copy: the shared material stays as it is.
  if (const auto skin = ZombieEventDress::SkinTexture(static_cast<int32_t>(zombie.ZOMBIE_TYPE()))) {
    if (const auto material = renderer->material()) material->SetMainTexture(skin);
  }
  // A low-end device draws the variants with the phones' plain lit shader, on their own copy.
  if (ZombieServices::Current().LowPerformance()) {
    if (const auto material = renderer->material()) material->SetShader(hm::Shader::Find(kLowDeviceShader));
  }
  // The variant uses the template's own bone transforms, not copies, so it follows the same
  // skeleton. Bone indices still fit because CutMesh keeps every vertex and its weights.
  renderer->SetBones(source->bones());
  renderer->SetRootBone(source->rootBone());
  // A template skinned through its skin component hands the variant its bones and bind poses.
  if (const auto* skin = template_->sceneObject()->GetComponent<hm::SkinnedMesh>()) {
    auto* copy = object->AddComponent<hm::SkinnedMesh>();
    std::vector<hm::Transform*> bones;
    // Entries are pushed even when empty, as dropping one would shift the later bones against
    // their bind poses.
    for (const auto& bone : skin->bones()) bones.push_back(bone.Get());
    copy->SetBones(bones);
    copy->SetBindPoses(skin->bindPoses());
    copy->SetRootBone(skin->rootBone());
  }
  // Handed back inactive; showing it is up to the caller.
  object->SetActive(false);
  return object->transform();
}

bool MeshDynamicCutting::GenerateMeshes(ZombieBase& zombie, const std::string& fullName) {
  hm::Transform* model = CuttingTemplate(zombie, fullName);
  if (!model) return false;
  hm::SceneObject* template_ = model->sceneObject();
  if (template_->name() == fullName + kUnusedSuffix) return true;  // set up before
  // Hidden under its own name: the full variant takes the model's name.
  template_->SetName(fullName + kUnusedSuffix);
  template_->SetActive(false);
  // Full is among them because the original model is now hidden, so an intact zombie needs a
  // variant too. The rest are the single losses.
  static constexpr ModelStatus kCached[] = {ModelStatus::Full,      ModelStatus::RightLeg, ModelStatus::LeftLeg,
                                            ModelStatus::RightHand, ModelStatus::LeftHand, ModelStatus::Head};
  for (const ModelStatus status : kCached) GenerateMissingMesh(zombie, fullName, status);
  return true;
}

// ---- DropPart ----

namespace {

void Collect(hm::Transform& t, std::vector<hm::Transform*>& out) {
  // An inactive object drops out with its whole subtree. Parents are listed before their children.
  if (!t.sceneObject()->activeSelf()) return;
  out.push_back(&t);
  for (hm::Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

void DropPart::MapToParentBones(const hm::SceneObject& parent) {
  hm::Transform* top = root.Get();
  if (!top) return;
  std::vector<hm::Transform*> bones;
  Collect(*top, bones);
  for (hm::Transform* bone : bones) {
    std::string path = GFramework::Utils::GetSceneObjectRelativeName(bone->sceneObject(), sceneObject());
    // Find needs a path relative to the zombie: "/Hip/Leg" becomes "Hip/Leg". An empty path means
    // the drop part's own object, whose placement is left alone.
    if (path.starts_with('/')) path.erase(0, 1);
    if (path.empty()) continue;
    const hm::Transform* match = parent.transform()->Find(path);
    if (!match) continue;
    // Local values suffice, since matching bones higher up are copied as well; the piece as a
    // whole stays where it was put.
    bone->SetLocalPosition(match->localPosition());
    bone->SetLocalRotation(match->localRotation());
    bone->SetLocalScale(match->localScale());
  }
}

void DropPart::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "meshRender", ctx, meshRender);
  // Without this reference MapToParentBones returns at once and the limb keeps its own pose.
  hm::ReadRef(props, "root", ctx, root);
}

void RegisterMeshCuttingComponents() { hm::ComponentRegistry::Register<DropPart>("DropPart"); }

}  // namespace VIrizuzu
