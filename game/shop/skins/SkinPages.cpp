/*
 * Holds the stateless helpers behind paged skin screens: page arithmetic, cloning and clearing of
 * template children, the highlight dot, and sprite and button updates. Callers keep the current
 * page and pass it in with the page count. Most helpers accept a missing object or control and
 * then do nothing.
 */
#include "game/shop/skins/SkinPages.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/util/HUtilAtlas.h"

namespace VIrizuzu::SkinPages {

// Wraps forward: with 3 pages, page 2 gives 2 + 1 >= 3 and so 0. An empty list also gives 0, which
// is then not a valid page.
std::int32_t Next(std::int32_t page, std::int32_t count) {
  if (count <= 0) return 0;
  return page + 1 >= count ? 0 : page + 1;
}

// Wraps backward: with 3 pages, page 0 gives -1 and so the last page, 2.
std::int32_t Prev(std::int32_t page, std::int32_t count) {
  if (count <= 0) return 0;
  return page - 1 < 0 ? count - 1 : page - 1;
}

std::int32_t DragStep(float dx) {
  if (dx <= -1.0f) return 1;
  if (dx >= 1.0f) return -1;
  return 0;
}

hm::SceneObject* CloneLikeTemplate(hm::World& world, const hm::SceneObject& original, hm::Transform* parent) {
  hm::SceneObject* made = world.Instantiate(original, parent);
  if (!made) return nullptr;
  const hm::Transform* from = original.transform();
  made->transform()->SetLocalPosition(from->localPosition());
  made->transform()->SetLocalRotation(from->localRotation());
  made->transform()->SetLocalScale(from->localScale());
  return made;
}

void DestroyAllButFirst(hm::World& world, hm::SceneObject* holder) {
  if (!holder) return;
  // The children are collected first, because destroying them inside the index loop would shift
  // the remaining ones and skip some.
  std::vector<hm::SceneObject*> doomed;
  const hm::Transform* t = holder->transform();
  for (std::size_t i = 1; i < t->childCount(); ++i) doomed.push_back(t->GetChild(i)->sceneObject());
  // At once: the grids lay out again in this same fill.
  for (hm::SceneObject* o : doomed) world.DestroyImmediate(o);
}

hm::Vector3 DotPosition(const hm::SceneObject& dots, std::int32_t page) {
  const hm::Transform* row = dots.transform();
  const hm::Transform* dot = page >= 0 ? row->GetChild(static_cast<std::size_t>(page)) : nullptr;
  // Without a dot for the page the offset is zero, and the result is the row's own position.
  const hm::Vector3 at = dot ? dot->localPosition() : hm::Vector3{};
  return at + row->localPosition();
}

void FollowDot(hm::SceneObject* highlight, const hm::SceneObject* dots, std::int32_t page) {
  if (!highlight || !dots) return;
  const hm::Vector3 target = DotPosition(*dots, page);
  const hm::Vector3 d = highlight->transform()->localPosition() - target;
  // Compares squared distance, so 1e-10 means within 0.00001 units. A highlight already in place
  // is left alone and is not switched off and on again.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
  highlight->SetActive(false);
  highlight->transform()->SetLocalPosition(target);
  highlight->SetActive(true);
}

bool TakeSkinPicture(hm::UISprite& sprite, const std::shared_ptr<const hm::UIAtlas>& home, const std::string& name) {
  if (home) sprite.SetAtlas(home);
  sprite.SetSpriteName(name);
  return HUtil::CheckAtlatHaveSprite(sprite);
}

void SetEnabled(const hm::Ref<hm::UIButton>& button, bool on) {
  if (hm::UIButton* b = button.Get()) b->SetIsEnabled(on);
}

void SetButtonLabel(const hm::Ref<hm::UIButton>& button, const std::string& text) {
  hm::UIButton* b = button.Get();
  // The text belongs to a child that must be named "Label"; if the button, the child or its label
  // component is absent, nothing changes.
  hm::Transform* child = b ? b->sceneObject()->transform()->Find("Label") : nullptr;
  hm::UILabel* label = child ? child->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  if (label) label->SetText(text);
}

std::string UseText(bool worn) { return worn ? "IN USE" : "USE"; }

}  // namespace VIrizuzu::SkinPages
