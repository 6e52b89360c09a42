#pragma once
// What the gun and the player ask of the battle HUD (its fire and display halves), the mods, the
// quests and achievements, the tutorial and the cut-scenes. Every default answers as with no HUD:
// nothing is drawn, counted or shown, no mod is equipped and no tutorial protects the player.
// The HUD installs its own in HSystem::playerServices.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/battle/BattleQuestReports.h"

namespace VIrizuzu {

class ZombieBase;
struct UpgradeWeaponRecord;

class PlayerServices {
 public:
  virtual ~PlayerServices() = default;

  // The installed services, else the do-nothing defaults.
  static PlayerServices& Current();
  // Logs the seam when nothing is installed (developer builds, at start-up).
  static void ReportIfAtDefault();

  // ---- fire logic ----
  // The shot fired on the previous frame is resolved now.
  virtual void FireDoneEvent();
  virtual void SimulateFireDoneEvent() {}
  virtual void UpdateGunType();
  // Redraws the crosshair from the gun's spread.
  virtual void UpdateTaget();
  virtual void UpdateLenghtTest(float length);
  virtual void SetHeadHitPercents(float autoAim, float flame);

  // ---- HUD ----
  virtual void UpdatePicGun(int32_t /*gunId*/) {}
  virtual void UpdateMissionProgressPos(const UpgradeWeaponRecord& /*gun*/) {}
  virtual void SetZoomValue(float /*value*/) {}
  // The zoom slider's value (0 to 1); only the sniper rifle shows the slider.
  virtual float ZoomValue() const { return 0.0f; }
  // The scope overlay with the controls it hides, and the magnification label of the zoom slider.
  virtual void ShowZoomSniperUI(bool /*show*/) {}
  virtual void SetZoomSide(const std::string& /*text*/) {}
  // Every panel of the HUD (the sniper's bullet camera hides them all).
  virtual void VisibleAll(bool /*show*/) {}
  // Re-places the HUD's anchored panels (after a cut-scene changed the screen).
  virtual void UpdateAnchor() {}
  virtual void HideTargetPanel(int32_t /*mode*/) {}
  virtual void ShowTargetPanel(int32_t /*mode*/) {}
  virtual void ShowCrosshairPanel() {}
  virtual void SetActiveBtnReloadEffect(bool /*on*/) {}
  // The overheat view's damage factor of the gun (1: no overheat).
  virtual float GetPercentDamageIngame(int32_t /*gunId*/) const { return 1.0f; }
  virtual void BehitVenom(float /*seconds*/) {}
  virtual void BehitVenomOrange(float /*seconds*/) {}
  virtual void BehitToad() {}
  virtual void ShowReviveScreen() {}
  virtual void DisableGrenadeAndAidEffect() {}
  virtual void ShowArrowShop() {}

  // ---- mods (world-ops region missions only) ----
  virtual float GetActiveModStat(int32_t /*modType*/) const { return 0.0f; }
  // The DNA mods fire on their first stat (a chance) and pay their second.
  virtual float GetActiveModStatAt(int32_t /*modType*/, std::size_t /*position*/) const { return 0.0f; }
  // The percent roll of a mod; true shows its HUD effect.
  virtual bool IsActiveMod(int32_t /*modType*/) { return false; }

  // ---- quests and achievements ----
  // By default the battle's quest reports.
  virtual void CountQuest(int32_t questType, int32_t amount) { BattleQuestReports::Current().Quest(questType, -1, amount); }
  virtual void CountAchievement(int32_t achievementType, int32_t amount) {
    BattleQuestReports::Current().Achievement(achievementType, amount);
  }
  virtual void CheckAchievement(int32_t achievementType, int32_t value) {
    BattleQuestReports::Current().AchievementProperty(achievementType, value);
  }
  virtual void SetDailyQuestFlag(bool whileRage) { BattleQuestReports::Current().ShotRage(whileRage); }
  virtual void ClearDailyQuestFlags() { BattleQuestReports::Current().ClearRageFlags(); }
  virtual void CountDailyQuest(int32_t dailyType, int32_t amount) { BattleQuestReports::Current().Daily(dailyType, amount); }
  // A quest property that keeps the best value reached.
  virtual void RaiseQuestProperty(int32_t property, int32_t value) {
    BattleQuestReports::Current().QuestProperty(property, value);
  }

  // ---- the drone that joins the battle (the mods) ----
  struct DroneChoice {
    int32_t id = 0;  // 0: no drone
    int32_t level = 0;
  };
  // In world ops the companion mod, else the drone chosen for battle; by default none.
  virtual DroneChoice BattleDrone() const { return {}; }

  // ---- tutorial ----
  // While the first or the farm story runs, hits leave the player at 1 health (by default the
  // battle's tutorial services).
  virtual bool TutorialKeepsPlayerAlive() const;
};

// Mod, quest and achievement numbers the gun and the player count.
namespace PlayerCounts {
inline constexpr int32_t ModInstantReload = 1, ModMoreBullet = 2, ModIncreaseReloadSpeed = 5,
                         ModPiercingThroughZombie = 7;
inline constexpr int32_t QuestLordOfWard = 24, QuestReload = 25, QuestChangeGun = 26, QuestRestoreLife = 41;
inline constexpr int32_t QuestKillingFreeByGrenades = 21, QuestKillZombieByDrumExplosed = 32, QuestFreezeZombie = 33,
                         QuestUseAid = 50;
inline constexpr int32_t PropertyKillZombieConcByDrumExplosed = 34, PropertyFreezeZombieConc = 35,
                         PropertyKillZombieConcByGenerades = 39;
inline constexpr int32_t AchievementShotBullet = 10, AchievementKillZBSeriesNoReload = 16,
                         AchievementBehitCount = 18, AchievementGrenadesKill = 24;
inline constexpr int32_t DailyKillZombieNoHeadshot = 3, DailyNoShootWhileRage = 7, DailyBurstZombie = 16,
                         DailyFreezeZombie = 17, DailyUseGrenade = 39, DailyRestoreHealth = 40;
}  // namespace PlayerCounts

}  // namespace VIrizuzu
