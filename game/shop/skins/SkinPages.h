#pragma once
// What the gun-skin carousel and the glove chooser share: wrap-around paging, the drag that pages
// on release, the page dots and the pictures they take from their own atlas.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class Transform;
class UIAtlas;
class UIButton;
class UISprite;
class World;
}  // namespace hm

namespace VIrizuzu::SkinPages {

// The page after and before `page` among `count` pages, wrapping at both ends.
std::int32_t Next(std::int32_t page, std::int32_t count);
std::int32_t Prev(std::int32_t page, std::int32_t count);
// The paging a drag released with this horizontal delta asks for: +1 (forward) at -1 or less,
// -1 (back) at 1 or more, else 0.
std::int32_t DragStep(float dx);

// A copy of `original` under `parent` with the original's local position, rotation and scale.
hm::SceneObject* CloneLikeTemplate(hm::World& world, const hm::SceneObject& original, hm::Transform* parent);
// Destroys every child of `holder` but the first (the template).
void DestroyAllButFirst(hm::World& world, hm::SceneObject* holder);
// Where the highlight dot of page `page` sits: that dot's local position plus the row's.
hm::Vector3 DotPosition(const hm::SceneObject& dots, std::int32_t page);
// Moves the highlight dot to its page's dot when it is elsewhere, hiding it for the move.
void FollowDot(hm::SceneObject* highlight, const hm::SceneObject* dots, std::int32_t page);

// Looks `name` up in the sprite's own atlas (`home`, the template's), so that a missing name
// never leaves the sprite without its atlas for the next page.
bool TakeSkinPicture(hm::UISprite& sprite, const std::shared_ptr<const hm::UIAtlas>& home, const std::string& name);

void SetEnabled(const hm::Ref<hm::UIButton>& button, bool on);
void SetButtonLabel(const hm::Ref<hm::UIButton>& button, const std::string& text);
// "IN USE" for the worn look, "USE" otherwise.
std::string UseText(bool worn);

}  // namespace VIrizuzu::SkinPages
