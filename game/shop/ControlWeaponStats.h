#pragma once
// The shop's stat widgets: one stat of a gun as numbers and three bars (now, after one more level
// of a part, fully upgraded) with a mission's requirement; a gun's picture, name and stars; the
// info panel's segmented bar; and the shown units of accuracy and fire rate everyone compares.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/map/entry/BattleRequirement.h"
#include "game/profile/InfoGun.h"

namespace hm {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ControlInfoItemShop;

class ControlWeaponStats : public hm::Component {
 public:
  enum class GunStats : std::int32_t { Damage = 0, FireRate = 1, Accuracy = 2, Stability = 3, ClipSize = 4, Total = 5 };

  // now, after one more level of the part, fully upgraded
  struct Numbers {
    float a = 0, b = 0, c = 0;
  };
  struct Bars {
    float original = 0, nextLevel = 0, maxLevel = 0;
  };

  hm::Ref<hm::UILabel> Number, RequiredNumber;
  hm::Ref<hm::UIProgressBar> Original, NextLevel, MaxLevel;
  hm::Ref<hm::UISprite> RequiredStatus;
  std::string Number_Bak1 = "[B16A13]{0}[-][4AAC3F]+{1}[-][808080]/{2}[-]";
  std::string Number_Bak2 = "[B16A13]{0}[-][808080]/{1}[-]";

  // Shots per second and the accuracy number, in single precision, two decimals, halves to even.
  static float GetFirerateValue(float fire_rate);
  static float GetAccuracyValue(float max_radius);

  // The three values for the player's copy (six zeros when not owned); partType Total: b = a.
  static Numbers Compute(std::int32_t gunid, GunStats stat, GunPartType partType);
  std::string NumberText(const Numbers& n, GunStats stat) const;
  // A fully upgraded value of 0 gives empty bars rather than a division by it.
  static Bars BarsFor(const Numbers& n, float fakeAttribute);
  // The first requirement of the stat's kind; none for Total or without a match.
  static const BattleRequirement* RequirementFor(const std::vector<BattleRequirement>* requirements, GunStats stat);

  void SetData(std::int32_t gunid, GunStats stat, const std::vector<BattleRequirement>* requirements,
               GunPartType partType);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A gun's picture (its worn skin's when the skin rows hold it), name and up to three stars; other
// levels show one star and "X" with the level.
class ControlWeaponStarLevel : public hm::Component {
 public:
  struct Stars {
    std::array<bool, 3> shown{true, true, true};
    std::array<bool, 3> enabled{false, false, false};
    bool numberShown = false;
    std::string number;
  };

  hm::Ref<hm::UISprite> Image, Star1, Star2, Star3;
  hm::Ref<hm::UILabel> Name, NumOfStar;
  std::string starenable = "IconStarAvailable";
  std::string stardisable = "IconStarInvisible";

  static Stars StarsFor(std::int32_t level);
  static std::string SpriteFor(std::int32_t gunid, std::int32_t skinindex);
  void SetWeapon(std::int32_t gunid, std::int32_t level, std::int32_t skinindex);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// One segmented bar of the gun info panel.
class CtrProgressItemShop : public hm::Component {
 public:
  hm::Ref<ControlInfoItemShop> controlInfoItemShop;
  hm::Ref<hm::UISprite> backAll, backLine, backBase, backAdd1, backAdd2, backAdd;
  hm::Ref<hm::UILabel> numAdd;

  void SetValue(std::int32_t baseShit, std::int32_t addShit, std::int32_t addShit2, std::int32_t levelOutConfig);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The gun vocabulary: the gun order of the weapon table and the gun names the server sends.
namespace GunInfos {
inline constexpr std::int32_t idGunBeginHaveSpecialCashOffer = 8;
enum GUNID : std::int32_t {
  MP5 = 1, P90 = 4, XM1014 = 7, M3S90 = 9, AK47 = 10, Sniper_AWM = 17, Crossbow_001 = 18, FP6 = 20, CX8 = 21,
  XM1014_4 = 22, XM1014_3 = 23, P90_4 = 24, M4A1_1 = 25, XM1014_1 = 26, FP6_1 = 27, FAMAS = 28, M4A1 = 29,
  FAMAS_1 = 29, SRM1212 = 30, SRM1212_1 = 31, LEWIS = 32, M249 = 33, MINIGUN = 34, SRM1212_2 = 35, SAIGA = 36,
  SCAR = 37, MAG7_1 = 38, MG_15 = 39, MARUSHIN_F1887 = 40
};
// The profile's gun order (every gun of the weapon table in table order).
const std::vector<std::int32_t>& mapGunIds();
std::string GetCorrectGunName(const std::string& nameFromServer);
bool IsValidGunName(const std::string& name);
}  // namespace GunInfos

}  // namespace VIrizuzu
