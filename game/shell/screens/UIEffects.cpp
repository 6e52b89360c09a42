/*
 * Implements small helpers for effect timing and draw order. SortingLayerName swaps a renderer's
 * layer through Init and puts the saved one back through SetLastSort, while UpParticleUI does its
 * work once, in Start. TweenCallFunction is attached from code by Begin, so it is absent from the
 * registrations below.
 */
#include "game/shell/screens/UIEffects.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace VIrizuzu {

HM_REGISTER_COMPONENT(SortingLayerName)
HM_REGISTER_COMPONENT(UpParticleUI)
HM_REGISTER_COMPONENT(AutoCheckSpriteAtlat)

// --- timer tween ---

TweenCallFunction* TweenCallFunction::Begin(hm::SceneObject* object, float duration, hm::Vector3 /*position*/) {
  if (!object) return nullptr;
  auto* tween = object->GetComponent<TweenCallFunction>();
  // An object has one such timer: a second Begin restarts it with the new duration, and the
  // earlier wait never finishes on its own. A null object gives a null result, which callers must
  // check before adding handlers.
  if (!tween) tween = object->AddComponent<TweenCallFunction>();
  tween->duration = duration;
  tween->ResetToBeginning();
  tween->PlayForward();
  return tween;
}

hm::Vector3 TweenCallFunction::position() const { return transform()->localPosition(); }
void TweenCallFunction::SetPosition(hm::Vector3 p) { transform()->SetLocalPosition(p); }

// --- sorting layer ---

void SortingLayerName::Init() {
  // A filled lastSort means the switch was already made. Without this check a second Init would
  // save `name` as the layer to return to.
  if (!lastSort.empty()) return;
  auto* renderer = sceneObject()->GetComponent<hm::Renderer>();
  if (!renderer) return;
  lastSort = renderer->sortingLayerName;
  renderer->sortingLayerName = name;
}

void SortingLayerName::SetLastSort() {
  if (auto* renderer = sceneObject()->GetComponent<hm::Renderer>()) renderer->sortingLayerName = lastSort;
}

void SortingLayerName::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  name = props.value("name", name);
}

// --- particles over widgets ---

void UpParticleUI::Start() {
  hm::Renderer* renderer = sceneObject()->GetComponent<hm::Renderer>();
  if (!renderer) renderer = sceneObject()->GetComponent<hm::ParticleSystemRenderer>();
  if (renderer && renderer->sharedMaterial()) {
    // The shared material may be used by other renderers, so the queue is changed on a copy. mMat
    // holds that copy until OnDestroy.
    mMat = std::make_shared<hm::Material>(*renderer->sharedMaterial());
    mMat->SetRenderQueue(renderQueue);
    renderer->SetSharedMaterial(mMat);
  }
  // The sorting order is applied even when there was no material to copy.
  if (auto* particles = sceneObject()->GetComponent<hm::ParticleSystemRenderer>()) {
    particles->sortingOrder = sortingOther;
  }
}

void UpParticleUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  renderQueue = props.value("renderQueue", renderQueue);
  sortingOther = props.value("sortingOther", sortingOther);
}

void AutoCheckSpriteAtlat::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  newAtlat1 = props.value("newAtlat1", newAtlat1);
  newAtlat2 = props.value("newAtlat2", newAtlat2);
  newAtlat3 = props.value("newAtlat3", newAtlat3);
  newAtlat4 = props.value("newAtlat4", newAtlat4);
  newAtlat5 = props.value("newAtlat5", newAtlat5);
  newAtlat6 = props.value("newAtlat6", newAtlat6);
}

}  // namespace VIrizuzu
