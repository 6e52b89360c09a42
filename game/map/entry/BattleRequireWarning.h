#pragma once
// The region map's warning when the equipped gun misses a mission's requirements: which of eight
// message groups fits, a better owned gun, and which gun part is best upgraded next.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/map/entry/BattleRequirement.h"
#include "game/profile/InfoGun.h"

namespace hm {
class SceneObject;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

// What one requirement cell shows; the map's mission panel draws it on its own cells.
struct BattleRequireCell {
  static constexpr std::array<const char*, 7> iconname{"icon_rifle",     "icon_shotgun",   "icon_damage",
                                                       "icon_accuracy",  "icon_clip_size", "icon_fire_rate",
                                                       "icon_stability"};
  static constexpr std::array<const char*, 7> requirename{"Rifle",     "Shotgun",   "Damage",   "Accuracy",
                                                          "Clip Size", "Fire Rate", "Stability"};
  static constexpr std::array<const char*, 3> statusname{"recommendStatus_Ok", "recommendStatus_Warning",
                                                         "recommendStatus_NotOk"};
  // Red, green, blue, alpha.
  static constexpr std::array<std::array<float, 4>, 3> statuscolor{
      {{0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}}};

  void SetUp(const BattleRequirement& requirement, bool showName, std::function<void()> actionOnClick,
             bool oneLineLabels = false);
  void ItemClick() const {
    if (action) action();
  }

  std::string icon;
  std::string status;
  std::string lbname;
  std::string lbvalue;
  bool lbnameShown = false;
  bool oneLine = false;
  bool touchEnabled = false;
  bool shown = false;
  float localX = 0.0f;  // in the row, scaled 1.3
  BattleRequirement require;
  std::function<void()> action;
};

// The cell of the warning's template: draws what SetUp chose on its sprites and labels.
class BattleRequireItem : public hm::Component, public BattleRequireCell {
 public:
  hm::Ref<hm::UISprite> iconSprite, statusSprite;
  hm::Ref<hm::UILabel> nameLabel, valueLabel;

  void SetUp(const BattleRequirement& requirement, bool showName, std::function<void()> actionOnClick,
             bool oneLineLabels = false);
  // The cell's touch.
  void OnClick() { ItemClick(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  static void Register();
};

// The gun stats a requirement compares with; accuracy and fire rate in display units.
struct RequireGunStats {
  float damage = 0.0f;
  float accuracy = 0.0f;
  float clipSize = 0.0f;
  float fireRate = 0.0f;
  float stability = 0.0f;

  float Of(BattleRequirementType type) const;
};

class BattleRequireWarning : public hm::Component {
 public:
  enum class Group : std::int32_t {
    Passed, Passed_CanUpgrade, RestrictGun, RestrictGun_HaveBetterGun, RestrictPower, WarningPower,
    WarningPower_HaveBetterGun, WarningPower_CanUpgrade
  };
  // The gun kind a warning named; HandGun before any.
  enum class GunKind : std::int32_t { Unknown = -1, HandGun = 0, Riffle = 1, ShotGun = 2 };

  struct StatUpgradeInfo {
    BattleRequirementType stat = BattleRequirementType::Pow_Damage;
    float curValue = 0.0f;
    float nextValue = 0.0f;
    float requireValue = 0.0f;
    bool Passed() const { return nextValue >= requireValue; }
    float DeltaValue() const { return nextValue - curValue; }
  };
  struct PartUpgradeInfo {
    GunPartType type = GunPartType::Ammo;
    std::int32_t level = 0;
    std::int32_t cashPrice = 0;
    std::int32_t goldPrice = 0;
    std::int32_t indexInShop = 0;
    std::int32_t passedStatNum = 0;
    std::vector<StatUpgradeInfo> statUpgradeInfoList;
  };
  // One more level of a part: its row and the stats it gives.
  struct PartStep {
    GunPartType type = GunPartType::Ammo;
    std::int32_t level = 0;
    std::int32_t cash = 0;
    std::int32_t gold = 0;
    RequireGunStats stats;
  };

  static constexpr std::array<GunPartType, 6> GunPartIndexMapInShop{
      GunPartType::Ammo, GunPartType::Body, GunPartType::Barrel, GunPartType::Muzzle, GunPartType::Grip,
      GunPartType::Magazine};

  // Higher status first, then lower type.
  static void SortRequirements(std::vector<BattleRequirement>& requirements);
  // A gun's stats at those part levels (accuracy and fire rate in the shop's units); none without
  // a combat row. The owned gun's levels (six zeros when not owned), and every part at its last
  // level that costs no medal.
  static std::optional<RequireGunStats> StatsAt(std::int32_t gunId, const std::vector<std::int32_t>& levels);
  static std::vector<std::int32_t> OwnedLevels(std::int32_t gunId);
  static std::vector<std::int32_t> LevelsWithoutMedal(std::int32_t gunId);
  // The entries not passed; a gun-kind entry (the one nearest the front) sets gunType.
  std::vector<BattleRequirement> RemovePassItem(const std::vector<BattleRequirement>& list);
  // The group for what is left, given what the equipped gun could still do.
  static Group ChooseGroup(const std::vector<BattleRequirement>& requirements, bool canUpgradeToMax,
                           bool canUpgradeToPass, std::int32_t betterGunId);
  // False when a stat requirement is above what the gun reaches at full non-medal upgrade.
  static bool StatsPass(const std::vector<BattleRequirement>& requirements, const RequireGunStats& fullyUpgraded);

  // Candidates of the next part levels that raise a required stat.
  static std::vector<PartUpgradeInfo> PartCandidates(const std::vector<BattleRequirement>& requirements,
                                                     const RequireGunStats& current,
                                                     const std::vector<PartStep>& steps);
  static std::vector<PartUpgradeInfo> GetPassedParts(const std::vector<PartUpgradeInfo>& list);
  static std::vector<PartUpgradeInfo> GetBestParts(const std::vector<PartUpgradeInfo>& list);
  // Ammo when no candidate.
  static GunPartType BestPart(const std::vector<PartUpgradeInfo>& candidates);

  // The requirements of a mission for the equipped gun, sorted, without the passed ones (kept).
  std::vector<BattleRequirement> GetRequirements(std::int32_t missionId, std::int32_t missionType);
  // The gun stat answers, on the tables and the profile.
  static bool CanUpgradeToMax(std::int32_t gunid);
  bool CanUpgradeToPass(std::int32_t gunid) const;
  // The best owned gun of the warning's kind for the selected mission; -1 for none.
  std::int32_t GetBetterGunId() const;
  // The better gun, else the first plain gun of that kind from the shown region on; -1 for none.
  std::int32_t GetRecommendGunId() const;
  GunPartType GetBestPartToUpgrade(std::int32_t gunid);
  // Picks the group for the requirements left, for the gun of the first slot.
  void CheckShowGroup();

  // The screen for the region map's selected mission.
  void Show();
  // The same with the gun answers given.
  void Show(bool canUpgradeToMax, bool canUpgradeToPass, std::int32_t betterGunId,
            const std::string& betterGunName = {});
  void OnShopClick();
  void OnUpgradeClick();
  void OnEquipClick();
  void OnCancelClick() { Close(); }
  void OnStartClick();
  void Close();

  // The screen's parts; absent when the warning runs without its template.
  hm::Ref<hm::UILabel> passedText, requiredText;
  hm::Ref<hm::SceneObject> groupPassed, groupPassed_CanUpgrade, groupRestrictGun, groupRestrictGun_HaveBetterGun,
      groupRestrictPower, groupWarningPower, groupWarningPower_HaveBetterGun, groupWarningPower_CanUpgrade;
  hm::Ref<hm::UILabel> groupRestrictGun_HaveBetterGun_Label, groupWarningPower_HaveBetterGun_Label;
  hm::Ref<hm::SceneObject> tempRequiredItem, gridRequire;
  std::vector<hm::Ref<BattleRequireItem>> cellViews;

  bool active = false;
  bool passedTextShown = false;
  std::optional<Group> shownGroup;
  std::string betterGunLabel;
  std::vector<BattleRequireCell> battleRequireItems;
  std::vector<BattleRequirement> requirements;
  std::int32_t betterGunId = -1;
  GunKind gunType = GunKind::HandGun;
  // Equips a gun in the first slot; empty: the profile's first slot.
  std::function<void(std::int32_t gunId)> equipGun;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowGroup(bool canUpgradeToMax, bool canUpgradeToPass, std::int32_t betterGun, const std::string& betterGunName);
  void LayOutCells();
  // Puts the chosen group, headline and cells on the screen.
  void Draw();
  hm::SceneObject* GroupObject(Group group) const;
};

}  // namespace VIrizuzu
