#pragma once
// Levels of detail: entry i is drawn while the object's height on screen, as a fraction of the
// screen height (times QualitySettings::lodBias), is at least entry i's transition height and
// below entry i-1's. Under the last entry's height nothing is drawn (a last height of 0 never culls).
// The frame builder picks one level per camera and hides the renderers of the others.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Renderer;
struct CameraView;

struct LOD {
  float screenRelativeTransitionHeight = 0.0f;
  std::vector<Renderer*> renderers;
};

class LODGroup : public Component {
 public:
  LODGroup() = default;
  LODGroup(const LODGroup&) = default;

  void SetLODs(const std::vector<LOD>& lods);
  std::vector<LOD> GetLODs() const;
  int lodCount() const { return static_cast<int>(levels_.size()); }
  // Size and centre from the world boxes of every renderer of every level.
  void RecalculateBounds();
  float size = 1.0f;                  // local units, the larger side of the box
  Vector3 localReferencePoint;        // the box centre in local space
  // Draws only this level (-1: choose by screen size).
  void ForceLOD(int index) { forced_ = index; }

  // The object's height on screen as a fraction of the view's height.
  float RelativeHeight(const CameraView& view) const;
  // The level to draw for the view, or -1 when the object is too small for every level.
  int SelectLevel(const CameraView& view) const;
  // Marks renderers of the chosen level visible and the others culled for this view.
  void Apply(const CameraView& view);
  // Clears the culled marks (the group was disabled or removed).
  void ClearMarks();

  void RemapRefs(const RefRemap& remap) override;
  void OnDisable() override { ClearMarks(); }

 private:
  struct Level {
    float height = 0.0f;
    std::vector<Ref<Renderer>> renderers;
  };
  std::vector<Level> levels_;
  int forced_ = -1;
};

}  // namespace hm
