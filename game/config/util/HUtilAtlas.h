#pragma once
// Icon atlases: finding the atlas that holds a sprite's name; achievement names; hex colours.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "game/framework/Singleton.h"

namespace hm {
class UIAtlas;
class UISprite;
}  // namespace hm

namespace HUtil {

// The built-in atlases the icon look-ups search, set by the interface manager. The downloaded ones
// (drone and skin atlases) are BundleSlots'.
struct IconAtlases : GFramework::Singleton<IconAtlases> {
  std::array<std::shared_ptr<const hm::UIAtlas>, 6> uiAtlas;  // uiAtlas1 .. uiAtlas6
  std::shared_ptr<const hm::UIAtlas> uiAtlasLoading1;
  std::shared_ptr<const hm::UIAtlas> uiAtlasGloveDefault;
};

// Gives the sprite an atlas that holds its name: its own, the six interface atlases and the loading
// atlas in turn, the drone atlas, then a downloaded skin atlas. False (and the last atlas tried kept)
// when none has it; false and nothing changed for an empty name. Resets the object's rotation.
bool CheckAtlatHaveSprite(hm::UISprite& sprite, bool isSkipAPKSkin = false);
// The same for glove icons: the sprite's own atlas (the default glove atlas when it has none), then
// a downloaded skin atlas for the name, which is trusted to hold it.
bool CheckAtlasGloveHaveSprite(hm::UISprite& sprite);

// An achievement's display name: the text of `idName`, followed by a blank and skull + loops for
// achievements that repeat or share their type; empty when the table lacks the id.
std::string GetNameAchievement(int32_t idName, int32_t achievementId, int32_t skull);

// "#FF8000" / "0xFF8000" / "FF8000": red, green, blue from bits 16-23, 8-15, 0-7; alpha 1. Throws
// std::invalid_argument when the rest is not hexadecimal.
hm::Color HexToColor(std::string_view hex);
// The same for table cells: none, instead of throwing, when the text is not a colour.
std::optional<hm::Color> TryHexToColor(std::string_view hex);

}  // namespace HUtil
