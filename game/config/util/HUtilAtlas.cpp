/*
 * Finds an atlas for a sprite by trying candidates in a fixed order, builds achievement names and
 * reads colours from hexadecimal text. The searches put each candidate on the sprite before
 * testing it, so a hit can return at once with the right atlas in place. Built-in atlases come
 * from the shared IconAtlases, whose first slot is filled here on demand; downloaded ones come
 * from BundleSlots.
 */
#include "game/config/util/HUtilAtlas.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "game/framework/BundleSlots.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"

namespace HUtil {
namespace {

constexpr const char* kItemIconAtlas = "Atlas/Icon";

// A null atlas counts as a miss, so the searches pass over slots that are not set.
bool Holds(const std::shared_ptr<const hm::UIAtlas>& atlas, const std::string& name) {
  return atlas && atlas->HasSprite(name);
}

void ResetRotation(hm::UISprite& sprite) {
  if (hm::Transform* t = sprite.transform()) t->SetLocalRotation(hm::Quaternion::Identity());
}

}  // namespace

bool CheckAtlatHaveSprite(hm::UISprite& sprite, bool /*isSkipAPKSkin*/) {
  const std::string name = sprite.spriteName();
  if (name.empty()) return false;
  ResetRotation(sprite);
  IconAtlases& atlases = IconAtlases::instance();
  // The item icons are built in: the first interface atlas is theirs unless one was set.
  if (!atlases.uiAtlas[0]) atlases.uiAtlas[0] = hm::UIAtlas::Load(kItemIconAtlas);
  if (!sprite.atlas()) sprite.SetAtlas(atlases.uiAtlas[0]);
  if (Holds(sprite.atlas(), name)) return true;
  for (const auto& atlas : atlases.uiAtlas) {
    sprite.SetAtlas(atlas);
    if (Holds(atlas, name)) return true;
  }
  sprite.SetAtlas(atlases.uiAtlasLoading1);
  if (Holds(atlases.uiAtlasLoading1, name)) return true;
  if (const auto& drone = VIrizuzu::BundleSlots::droneAtlas) {
    sprite.SetAtlas(drone);
    if (Holds(drone, name)) return true;
  }
  using VIrizuzu::BundleSlots;
  // Fetched only for a name in the skin cache. Otherwise the sprite still carries a candidate that
  // has already failed, and the test below answers false.
  if (BundleSlots::IsSkinInCache(name)) sprite.SetAtlas(BundleSlots::GetAtlasFromCDN(name));
  return Holds(sprite.atlas(), name);
}

bool CheckAtlasGloveHaveSprite(hm::UISprite& sprite) {
  ResetRotation(sprite);
  const IconAtlases& atlases = IconAtlases::instance();
  const std::string name = sprite.spriteName();
  if (!sprite.atlas()) sprite.SetAtlas(atlases.uiAtlasGloveDefault);
  if (Holds(sprite.atlas(), name)) return true;
  using VIrizuzu::BundleSlots;
  if (!BundleSlots::IsSkinInCache(name)) return false;
  sprite.SetAtlas(BundleSlots::GetAtlasFromCDN(name));
  return true;
}

std::string GetNameAchievement(int32_t idName, int32_t achievementId, int32_t skull) {
  const auto table = VIrizuzu::ConfigManager::instance().configAchievement();
  const auto row = table->GetAchievement(achievementId);
  if (!row) return {};
  std::string name = GetString(idName);
  if (row->loop == 0 && table->CountAchievementByType(row->objectiveType) == 1) return name;
  const VIrizuzu::IQuestLoopBook* book = VIrizuzu::QuestLoops::instance().book;
  const int32_t loops = book ? book->AchievementLoopCount(achievementId).value_or(0) : 0;
  // With skull 2 and 3 loops the suffix is 5. The sum is taken in 64 bits, so two large int32
  // values can't overflow it.
  return name + " " + std::to_string(static_cast<int64_t>(skull) + loops);
}

hm::Color HexToColor(std::string_view hex) {
  std::string digits(hex);
  for (size_t at = digits.find("0x"); at != std::string::npos; at = digits.find("0x", at)) {
    digits.erase(at, 2);
  }
  std::erase(digits, '#');
  size_t used = 0;
  unsigned long long value = 0;
  try {
    // A value too large for 64 bits throws out_of_range, which is turned into invalid_argument
    // below; TryHexToColor catches that type alone and relies on this.
    value = std::stoull(digits, &used, 16);
  } catch (const std::out_of_range&) {
    throw std::invalid_argument("HexToColor: too many digits in \"" + std::string(hex) + "\"");
  }
  // stoull accepts a leading sign and stops quietly at the first character that is no digit, so
  // "-FF" and "FFxy" are turned away here.
  if (used != digits.size() || digits.empty() || digits[0] == '-' || digits[0] == '+') {
    throw std::invalid_argument("HexToColor: not hexadecimal: \"" + std::string(hex) + "\"");
  }
  hm::Color color;
  // For "FF8000" red is 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0. Bits above 23 are
  // dropped, so the first two of eight digits have no effect.
  color.r = static_cast<float>((value >> 16) & 0xFF) / 255.0f;
  color.g = static_cast<float>((value >> 8) & 0xFF) / 255.0f;
  color.b = static_cast<float>(value & 0xFF) / 255.0f;
  color.a = 1.0f;
  return color;
}

std::optional<hm::Color> TryHexToColor(std::string_view hex) {
  try {
    return HexToColor(hex);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace HUtil
