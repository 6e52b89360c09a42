/*
 * Finds bones in an object tree, turns bones into paths and back, and computes the matrices that
 * deform a skinned mesh. SkinnedMesh keeps bones_ and bindPoses_ as parallel lists, so a bone that
 * cannot be found leaves an empty entry instead of shifting those after it. MapBones or
 * ReadProperties fills the bones, ComputeBindPoses records how they stand to the mesh, and
 * GetBoneMatrices later combines those records with the current placement.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace hm {

namespace {

// Searches below `t` without testing `t` itself. Each child is followed by its whole subtree, so a
// match deep under the first child wins over a direct second child of the same name.
Transform* FindByName(const Transform& t, std::string_view name) {
  for (Transform* child : t.children()) {
    if (child->name() == name) return child;
    if (Transform* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

// {"ref": "path"} or none.
const std::string* RefPath(const nlohmann::json& v) {
  // The returned pointer refers into the JSON value and is valid only while that value lives
  // unchanged.
  if (!v.is_object()) return nullptr;
  const auto it = v.find("ref");
  return it != v.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

Transform* FindBone(const Transform& root, std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) return root.Find(nameOrPath);
  if (root.name() == nameOrPath) return const_cast<Transform*>(&root);
  return FindByName(root, nameOrPath);
}

std::optional<std::string> BonePath(const Transform& root, const Transform& bone) {
  std::vector<const Transform*> chain;
  for (const Transform* t = &bone; t != &root; t = t->parent()) {
    // Running out of parents before meeting `root` means the bone lies elsewhere.
    if (!t) return std::nullopt;
    chain.push_back(t);
  }
  std::string path;
  // The chain was gathered from the bone upwards, so it is read in reverse: B under A under the
  // root gives {B, A} and then "A/B". The root's own name is left out, as Find expects names below
  // it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name();
  }
  return path;
}

// The copied references still point at the original's bones until RemapRefs replaces them.
SkinnedMesh::SkinnedMesh(const SkinnedMesh& other)
    : Component(other),
      meshPath(other.meshPath),
      sharedMesh(other.sharedMesh),
      bones_(other.bones_),
      bindPoses_(other.bindPoses_),
      rootBone_(other.rootBone_) {}

void SkinnedMesh::SetRootBone(Transform* bone) { rootBone_ = bone; }

void SkinnedMesh::SetBones(const std::vector<Transform*>& bones) { bones_.assign(bones.begin(), bones.end()); }

int SkinnedMesh::MapBones(const Transform& root, const std::vector<std::string>& paths) {
  bones_.clear();
  int missing = 0;
  for (const std::string& p : paths) {
    // An empty path means the root itself, matching what BonePath returns for it.
    Transform* bone = p.empty() ? const_cast<Transform*>(&root) : root.Find(p);
    missing += bone ? 0 : 1;
    // A null bone is stored too, so index i keeps matching the mesh's bone i: paths "", "A" and an
    // absent "X" give root, A and an empty entry, and the result is 1.
    bones_.emplace_back(bone);
  }
  return missing;
}

void SkinnedMesh::ComputeBindPoses() {
  bindPoses_.clear();
  const Matrix4x4 meshToWorld = transform()->localToWorldMatrix();
  for (const auto& b : bones_) {
    const Transform* bone = b.Get();
    // Read from right to left: mesh space to world, then world to bone. While nothing has moved
    // since, GetBoneMatrices undoes this exactly, up to rounding, and yields identity.
    bindPoses_.push_back(bone ? bone->worldToLocalMatrix() * meshToWorld : Matrix4x4::Identity());
  }
}

void SkinnedMesh::GetBoneMatrices(std::vector<Matrix4x4>& out) const {
  // Sized to the bone count so the matrix index equals the bone index, missing bones included.
  out.resize(bones_.size());
  const Matrix4x4 worldToMesh = transform()->worldToLocalMatrix();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Transform* bone = bones_[i].Get();
    if (!bone) {
      out[i] = Matrix4x4::Identity();
      continue;
    }
    const Matrix4x4 bind = i < bindPoses_.size() ? bindPoses_[i] : Matrix4x4::Identity();
    out[i] = worldToMesh * bone->localToWorldMatrix() * bind;
  }
}

void SkinnedMesh::RemapRefs(const RefRemap& remap) {
  for (auto& b : bones_) b = remap.Map(b);
  rootBone_ = remap.Map(rootBone_);
}

void SkinnedMesh::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  if (!props.is_object()) return;
  if (const auto m = props.find("mesh"); m != props.end() && m->is_string()) meshPath = m->get<std::string>();
  if (const auto r = props.find("rootBone"); r != props.end()) {
    if (const std::string* path = RefPath(*r)) {
      ctx.ResolveObject(*path, [this](SceneObject* o) { rootBone_ = o->transform(); });
    } else {
      LogError(ctx.source() + ": SkinnedMesh rootBone must be {\"ref\": path}");
    }
  }
  if (const auto list = props.find("bones"); list != props.end() && list->is_array()) {
    // Sized before any reference is resolved, so each callback can fill its own index. An entry
    // with a bad reference stays empty and keeps its place.
    bones_.assign(list->size(), Ref<Transform>());
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string* path = RefPath((*list)[i]);
      if (!path) {
        LogError(ctx.source() + ": SkinnedMesh bones must be {\"ref\": path}");
        continue;
      }
      ctx.ResolveObject(*path, [this, i](SceneObject* o) { bones_[i] = o->transform(); });
    }
  }
  if (const auto poses = props.find("bindPoses"); poses != props.end() && poses->is_array()) {
    bindPoses_.clear();
    for (const auto& p : *poses) {
      Matrix4x4 m;
      bool ok = p.is_array() && p.size() == 16;
      for (std::size_t k = 0; ok && k < 16; ++k) {
        // The type is checked before the value is read, since get would throw on a non-number; the
        // loop stops at the first bad element.
        ok = p[k].is_number() && std::isfinite(p[k].get<double>());
        if (ok) m.m[k] = p[k].get<float>();
      }
      if (!ok) {
        LogError(ctx.source() + ": SkinnedMesh bind poses must be lists of 16 numbers");
        // One bad matrix discards the whole list, because a partial list would pair the remaining
        // poses with the wrong bones.
        bindPoses_.clear();
        return;
      }
      bindPoses_.push_back(m);
    }
  }
}

}  // namespace hm
