/*
 * Works on live scene objects: it changes layers down a tree, fits sizes and positions to the
 * current screen and starts shake tweens. Both Shake overloads take the same path: they check the
 * property name, remember the present value, jump to the start value and hand a setter to a tween
 * that leads back. Texture scaling gets its height from GetScreenHeightWithRatio, so it follows
 * the screen's shape too.
 */
#include "game/framework/util/HUtilScene.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Widget.h"

namespace HUtil {
namespace {

// Getter and setter of one Vector3 property of a transform; both empty for an unknown name.
struct Vector3Property {
  std::function<hm::Vector3()> get;
  std::function<void(hm::Vector3)> set;
};

// The closures hold a plain pointer to the transform, so they may run only while it lives. An
// unknown name gives empty functions, which Shake tests for before calling them.
Vector3Property TransformProperty(hm::Transform& t, std::string_view name) {
  hm::Transform* p = &t;
  if (name == "position") return {[p] { return p->position(); }, [p](hm::Vector3 v) { p->SetPosition(v); }};
  if (name == "localPosition") {
    return {[p] { return p->localPosition(); }, [p](hm::Vector3 v) { p->SetLocalPosition(v); }};
  }
  if (name == "localScale" || name == "scale") {
    return {[p] { return p->localScale(); }, [p](hm::Vector3 v) { p->SetLocalScale(v); }};
  }
  if (name == "eulerAngles" || name == "rotation") {
    return {[p] { return p->eulerAngles(); }, [p](hm::Vector3 v) { p->SetEulerAngles(v); }};
  }
  if (name == "localEulerAngles") {
    return {[p] { return p->localEulerAngles(); }, [p](hm::Vector3 v) { p->SetLocalEulerAngles(v); }};
  }
  return {};
}

void LogUnknownProperty(std::string_view name) {
  hm::LogError("Shake: no property \"" + std::string(name) + "\" to tween");
}

float SnapToGrid(float value, float origin, float step) {
  return origin + step * std::trunc((value - origin) / step);
}

}  // namespace

void SetLayerTree(hm::Transform& trans, int layer) {
  // A transform without an object is passed over, but its children are still visited.
  if (hm::SceneObject* object = trans.sceneObject()) object->SetLayer(layer);
  for (hm::Transform* child : trans.children()) SetLayerTree(*child, layer);
}

int32_t GetScreenHeightWithRatio(int32_t targetWidth) {
  // The cast keeps the fraction, without which a portrait screen could give a ratio of 0. On a
  // 1000 x 500 screen the ratio is 2, so width 480 gives height 240.
  const double ratio = static_cast<double>(hm::Screen::width()) / hm::Screen::height();
  return static_cast<int32_t>(targetWidth / ratio);
}

hm::Vector3 GetPosPixelPerfect(const hm::UICamera& camera, hm::Vector3 curpos) {
  const hm::Vector3 r = camera.ScreenToWorld(hm::Vector2{10.0f, 10.0f});
  const float a = 1.0f / static_cast<float>(hm::Screen::height());
  return {SnapToGrid(curpos.x, r.x, a), SnapToGrid(curpos.y, r.y, a), curpos.z};
}

hm::Vector3 GetPosPixelPerfect(hm::Vector3 curpos) {
  const hm::World* world = hm::World::Current();
  const hm::UICamera* camera = world ? world->FindObjectOfType<hm::UICamera>() : nullptr;
  if (!camera) {
    hm::LogWarning("GetPosPixelPerfect: no interface camera; the point is kept");
    return curpos;
  }
  return GetPosPixelPerfect(*camera, curpos);
}

// The source's own proportions play no part, so a picture of another shape is stretched to the
// screen's.
std::shared_ptr<hm::Texture2D> ScaleTexture(const hm::Texture2D& source, int32_t targetWidth) {
  return hm::ScaleTexture(source, targetWidth, GetScreenHeightWithRatio(targetWidth));
}

hm::Tween Shake(hm::Transform& target, float duration, std::string_view propName, hm::Vector3 fromVal,
                float delayTime) {
  Vector3Property property = TransformProperty(target, propName);
  if (!property.get) {
    LogUnknownProperty(propName);
    return {};
  }
  // The end value must be read before the property is set, or the tween would lead from fromVal to
  // fromVal. Setting it at once also shows the start value during the delay.
  const hm::Vector3 end = property.get();
  property.set(fromVal);
  return hm::Tweens::To([fromVal] { return fromVal; }, std::move(property.set), end, duration)
      .SetEase(hm::Ease::OutBack)
      .SetDelay(delayTime)
      .SetTarget(&target);
}

hm::Tween Shake(hm::Widget& target, float duration, std::string_view propName, float fromVal, float delayTime) {
  // The name is checked before the widget is touched, so an unknown one leaves the alpha as it
  // was.
  if (propName != "alpha") {
    LogUnknownProperty(propName);
    return {};
  }
  hm::Widget* w = &target;
  const float end = w->alpha();
  w->SetAlpha(fromVal);
  return hm::Tweens::To([fromVal] { return fromVal; }, [w](float v) { w->SetAlpha(v); }, end, duration)
      .SetEase(hm::Ease::OutBack)
      .SetDelay(delayTime)
      .SetTarget(&target);
}

}  // namespace HUtil
