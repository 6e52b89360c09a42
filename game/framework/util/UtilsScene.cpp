// Utils over the scene tree, colours, cameras, meshes and tweens.
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/tween/PropertyTween.h"
#include "game/framework/ProfileView.h"
#include "game/framework/TypeName.h"
#include "game/framework/util/HUtilScene.h"
#include "game/framework/util/Utils.h"

namespace GFramework {
namespace {

// Depth first, a node before its children, children in order.
void Walk(const hm::Transform& parent, const std::function<bool(hm::Transform&)>& visit) {
  // The child list is walked in place, so visit must not add, remove or move nodes while the walk
  // runs.
  for (hm::Transform* child : parent.children()) {
    if (!visit(*child)) return;
    Walk(*child, visit);
  }
}

void DestroyChildren(hm::Transform& obj, const std::function<bool(const hm::Transform&)>& which) {
  const std::vector<hm::Transform*> children = obj.children();  // a copy: destroying edits the list
  for (hm::Transform* child : children) {
    hm::SceneObject* object = child->sceneObject();
    // The test is put to direct children only; a deeper node with a matching name is not picked by
    // itself.
    if (object && which(*child)) object->world()->Destroy(object);
  }
}

}  // namespace

// The country is read from the current profile view at each call, so a later change in detection
// is followed.
bool Utils::is_JP_KR() { return is_JP_KR(VIrizuzu::ProfileView::Current().CountryAutoDetect()); }
bool Utils::isThailand() { return isThailand(VIrizuzu::ProfileView::Current().CountryAutoDetect()); }

bool Utils::ColorEqual(const hm::Color& a, const hm::Color& b) {
  // An exact comparison without tolerance: two colours that differ by a rounding step in one
  // channel count as different.
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

hm::Color Utils::ColorFromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Dividing by 255 maps 0 to 0 and 255 to exactly 1, while 128 becomes about 0.502.
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

hm::Color Utils::ColorFromInt(std::uint32_t value) {
  // The cast keeps the low eight bits, so no mask is needed. For 0x80FF0000 the shift by 24 gives
  // alpha 128 and the shift by 16 gives red 255.
  const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
  return ColorFromBytes(byte(16), byte(8), byte(0), byte(24));
}

float Utils::UpdateTweenerDelay(hm::PropertyTween& tweener, float curDelay, float delayOffset, bool isAdvance) {
  const hm::SceneObject* object = tweener.sceneObject();
  // An object that is switched off passes the delay on unchanged, so a chain of tweens leaves no
  // gap for it.
  if (!object || !object->activeSelf()) return curDelay;
  // The delay is set before the restart, so that the new run has it from its beginning.
  tweener.delay = curDelay;
  tweener.ResetToBeginning();
  tweener.PlayForward();
  // With a delay of 0.2, a duration of 0.3 and an offset of 0.1 the next tween is given 0.6.
  return isAdvance ? curDelay + tweener.duration + delayOffset : curDelay;
}

std::string Utils::GetSceneObjectRelativeName(const hm::SceneObject* obj, const hm::SceneObject* reference) {
  if (!obj) return {};
  std::vector<const hm::Transform*> chain;
  bool reached = false;
  // The chain is gathered from the object upward and stops before the reference, whose own name
  // stays out. For C below B below A, the reference A gives "B/C"; the object as its own reference
  // gives an empty text.
  for (const hm::Transform* t = obj->transform(); t; t = t->parent()) {
    if (reference && t == reference->transform()) {
      reached = true;
      break;
    }
    chain.push_back(t);
  }
  std::string name = reached ? "" : "/";
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // Separators go between names only, since a leading slash, where one is due, is in the text
    // already.
    if (it != chain.rbegin()) name += '/';
    name += (*it)->name();
  }
  return name;
}

std::string Utils::GetSceneObjectFullName(const hm::SceneObject* obj) {
  if (!obj) return {};
  std::string name;
  // The walk runs from leaf to root, so each name is put in front of those gathered so far.
  for (const hm::Transform* t = obj->transform(); t; t = t->parent()) name.insert(0, "/" + t->name());
  return name;
}

std::string Utils::GetObjectFullName(const hm::Component* component) {
  if (!component) return {};
  // typeid on the dereferenced pointer gives the actual derived type, as Component has virtual
  // methods.
  return GetSceneObjectFullName(component->sceneObject()) + "|" + BareTypeName(typeid(*component));
}

void Utils::SetParentPreserveLocal(hm::Transform& parent, hm::Transform& child) {
  // The local values are read before the move and written back after it, so whatever SetParent
  // does to them does not last.
  const hm::Vector3 position = child.localPosition();
  const hm::Vector3 scale = child.localScale();
  const hm::Quaternion rotation = child.localRotation();
  child.SetParent(&parent);
  child.SetLocalPosition(position);
  child.SetLocalScale(scale);
  child.SetLocalRotation(rotation);
}

void Utils::SetParent(hm::Transform& parent, hm::Transform& child, SetParentOptions options) {
  if (HasFlag(options, SetParentOptions::PreserveLocalTransform)) SetParentPreserveLocal(parent, child);
  else child.SetParent(&parent);
  // The layer comes from the new parent and is handed down from the child by SetLayerTree; a
  // parent without an object leaves the layers alone.
  if (HasFlag(options, SetParentOptions::SetParentLayer) && parent.sceneObject()) {
    HUtil::SetLayerTree(child, parent.sceneObject()->layer());
  }
}

void Utils::SetLayerTree(hm::SceneObject& obj, int layer) { HUtil::SetLayerTree(*obj.transform(), layer); }

void Utils::DestroyAllChildren(hm::Transform& obj) {
  DestroyChildren(obj, [](const hm::Transform&) { return true; });
}

void Utils::DestroyAllChildrenByName(hm::Transform& obj, std::string_view name) {
  DestroyChildren(obj, [name](const hm::Transform& child) { return child.name() == name; });
}

hm::Transform* Utils::FindChildByName(const hm::Transform& parent, std::string_view name, StringMatchOptions options) {
  hm::Transform* found = nullptr;
  Walk(parent, [&](hm::Transform& t) {
    if (NameMatches(t.name(), name, options)) found = &t;
    return found == nullptr;
  });
  return found;
}

hm::SceneObject* Utils::FindChildByName(const hm::SceneObject& parent, std::string_view name,
                                        StringMatchOptions options) {
  hm::Transform* found = FindChildByName(*parent.transform(), name, options);
  return found ? found->sceneObject() : nullptr;
}

std::vector<hm::Transform*> Utils::FindChildrenByName(const hm::Transform& parent, std::string_view name,
                                                      StringMatchOptions options) {
  std::vector<hm::Transform*> found;
  Walk(parent, [&](hm::Transform& t) {
    if (NameMatches(t.name(), name, options)) found.push_back(&t);
    // Returning true throughout makes the walk cover the whole subtree, so nested matches below a
    // match are found too.
    return true;
  });
  return found;
}

std::vector<hm::SceneObject*> Utils::FindChildrenByName(const hm::SceneObject& parent, std::string_view name,
                                                        StringMatchOptions options) {
  std::vector<hm::SceneObject*> found;
  for (hm::Transform* t : FindChildrenByName(*parent.transform(), name, options)) found.push_back(t->sceneObject());
  return found;
}

std::vector<hm::Transform*> Utils::GetChildrenRecursive(const hm::Transform& parent) {
  std::vector<hm::Transform*> found;
  Walk(parent, [&](hm::Transform& t) {
    found.push_back(&t);
    return true;
  });
  return found;
}

hm::Camera* Utils::FindCameraForLayer(int layer) {
  // A shift by a negative count is undefined, as is one by 32 or more on a 32-bit mask, so such
  // layers find no camera.
  if (layer < 0 || layer > 31) return nullptr;
  for (hm::Camera* camera : hm::Camera::allCameras()) {
    // Layer 5 is held by a mask with bit 5 set, such as 0x20.
    if ((camera->cullingMask >> layer) & 1u) return camera;
  }
  return nullptr;
}

std::shared_ptr<hm::Mesh> Utils::CloneMesh(const hm::Mesh* mesh) {
  if (!mesh) return nullptr;
  std::shared_ptr<hm::Mesh> copy = mesh->Clone();
  copy->RecalculateBounds();
  return copy;
}

}  // namespace GFramework
