#pragma once
// Components that touch how widgets and effects draw or time: a do-nothing tween used as a timer,
// the sorting-layer switch of a renderer, particles drawn over the widgets, and atlas data for
// tooling.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/PropertyTween.h"

namespace hm {
class Material;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// A tween whose steps change nothing: its finish handlers run after the duration.
class TweenCallFunction final : public hm::PropertyTween {
 public:
  hm::Vector3 from, to;

  // Starts (or restarts) the timer on `object`; `position` is not used.
  static TweenCallFunction* Begin(hm::SceneObject* object, float duration, hm::Vector3 position);
  hm::Vector3 position() const;
  void SetPosition(hm::Vector3 p);

 protected:
  void Apply(float eased) override { (void)eased; }
};

class SortingLayerName : public hm::Component {
 public:
  std::string name;
  std::string lastSort;

  // Remembers the renderer's layer (once) and switches it to `name`.
  void Init();
  void SetLastSort();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Copies its renderer's material with its own render queue, so particles draw over the widgets.
class UpParticleUI : public hm::Component {
 public:
  int renderQueue = 2900;
  int sortingOther = 5;
  std::shared_ptr<hm::Material> mMat;

  void Start() override;
  void OnDestroy() override { mMat.reset(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Six atlases named for atlas tooling; no behaviour in the game.
class AutoCheckSpriteAtlat : public hm::Component {
 public:
  std::string newAtlat1, newAtlat2, newAtlat3, newAtlat4, newAtlat5, newAtlat6;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
