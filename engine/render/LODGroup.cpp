/*
 * Picks which level's renderers a camera sees by comparing the object's relative screen height
 * with the levels' transition heights. Apply asks SelectLevel, which uses RelativeHeight, and
 * writes the result into the renderers' lodCulled flags. Those flags describe one view, so Apply
 * has to run again before another camera is drawn.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

namespace hm {

void LODGroup::SetLODs(const std::vector<LOD>& lods) {
  // Must run while the old levels are still listed, or a dropped renderer would stay culled.
  ClearMarks();
  levels_.clear();
  for (const LOD& l : lods) {
    Level level{l.screenRelativeTransitionHeight, {}};
    for (Renderer* r : l.renderers) if (r) level.renderers.emplace_back(r);
    levels_.push_back(std::move(level));
  }
}

std::vector<LOD> LODGroup::GetLODs() const {
  std::vector<LOD> out;
  for (const Level& l : levels_) {
    LOD lod{l.height, {}};
    for (const auto& r : l.renderers) if (r) lod.renderers.push_back(r.Get());
    out.push_back(std::move(lod));
  }
  return out;
}

void LODGroup::RecalculateBounds() {
  bool any = false;
  Bounds all;
  for (const Level& l : levels_) {
    for (const auto& r : l.renderers) {
      if (!r) continue;
      const Bounds b = r->bounds();
      if (!any) all = b;
      else all.Encapsulate(b);
      any = true;
    }
  }
  if (!any) return;
  const Transform* t = transform();
  localReferencePoint = t->InverseTransformPoint(all.center);
  const Vector3 scale = t->lossyScale();
  // size is stored unscaled and RelativeHeight multiplies the scale back in: a world box of 4 x 2
  // x 6 at scale 2 stores 3. The floor of 1e-6 avoids dividing by zero.
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z), 1e-6f});
  const Vector3 sz = all.size();
  size = std::max({sz.x, sz.y, sz.z}) / s;
}

float LODGroup::RelativeHeight(const CameraView& view) const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const float worldSize = size * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  if (view.orthographic) return view.orthographicSize > 0 ? worldSize / (2.0f * view.orthographicSize) : 1.0f;
  const float distance = Vector3::Distance(view.position, t->TransformPoint(localReferencePoint));
  const float half = std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad);
  if (distance <= 1e-6f || half <= 0.0f) return 1.0f;
  // A world size of 2 seen from 10 away with a 90 degree field of view gives 2 / (2 * 10 * 1) =
  // 0.1.
  return worldSize / (2.0f * distance * half);
}

int LODGroup::SelectLevel(const CameraView& view) const {
  if (levels_.empty()) return -1;
  if (forced_ >= 0) return std::min(forced_, lodCount() - 1);
  const float h = RelativeHeight(view) * QualitySettings::lodBias();
  // The first match wins, so heights must descend: with 0.6, 0.3 and 0.1, a height of 0.4 picks
  // level 1 and 0.05 picks none.
  for (int i = 0; i < lodCount(); ++i) {
    if (h >= levels_[static_cast<std::size_t>(i)].height) return i;
  }
  return -1;
}

void LODGroup::Apply(const CameraView& view) {
  // -2 means the group is inactive and culls nothing, while -1 from SelectLevel culls the
  // renderers of every level.
  const int chosen = isActiveAndEnabled() ? SelectLevel(view) : -2;
  for (int i = 0; i < lodCount(); ++i) {
    for (const auto& r : levels_[static_cast<std::size_t>(i)].renderers) {
      if (r) r->lodCulled = chosen != -2 && i != chosen;
    }
  }
  // A renderer listed at two levels is drawn when either level is chosen.
  if (chosen >= 0) {
    for (const auto& r : levels_[static_cast<std::size_t>(chosen)].renderers) if (r) r->lodCulled = false;
  }
}

void LODGroup::ClearMarks() {
  for (const Level& l : levels_) {
    for (const auto& r : l.renderers) if (r) r->lodCulled = false;
  }
}

void LODGroup::RemapRefs(const RefRemap& remap) {
  for (Level& l : levels_) {
    for (auto& r : l.renderers) r = remap.Map(r);
  }
}

}  // namespace hm
