#pragma once
// What a gun's worn skin changes: its name, picture and the skin bonuses the shop and the battle
// ask for. Reads the current profile on every call, so an equip shows at the next question.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SkinData;

namespace VIrizuzu {

struct WeaponSkinRecord;

class GunSkinManager {
 public:
  // The scale of a skin's effect picture in the skin screens.
  static inline float SkinEffectScale = 1.0f;

  static std::uint8_t GetFreezeTime(std::int32_t gunID);
  static std::int32_t GetHeadShotCashBonus(std::int32_t gunID);
  static std::int32_t GetBuffStarLevel(std::int32_t gunID);
  // skinIndex -1: the worn skin.
  static std::int32_t GetNameID(std::int32_t gunID, std::int32_t skinIndex);
  static std::string GetSpriteName(std::int32_t gunID, std::int32_t skinIndex);
  // The skin rows a random skin reward may draw from.
  static std::vector<std::shared_ptr<WeaponSkinRecord>> GetListGunSkinCanRandomInLootBox();
};

}  // namespace VIrizuzu
