#pragma once
// What the loot boxes ask of other subsystems, most not built yet: the mods, the world-ops side,
// the achievements, the ad service and the store. The default gives nothing it cannot: mods go
// to the profile's mod inventory, no video ever shows, and the world-ops scores are the current
// difficulty's.
#include <cstdint>
#include <functional>
#include <string>

#include "game/quests/QuestReports.h"

namespace VIrizuzu {

struct WorldOpsScores {
  int32_t killZombieScore = 0;
  int32_t headKillBonus = 0;
  int32_t multiKillScore = 0;
  int32_t maxScore = 0;
};

class LootBoxServices {
 public:
  virtual ~LootBoxServices() = default;

  // ModManager.ReceiveMod: true when the mod reached the player's inventory; an unknown id is
  // refused (logged).
  virtual bool ReceiveMod(int32_t modId, int32_t level);

  // The battle that just ended is a world-ops mission (the current region's mission kind is 4).
  virtual bool IsWorldOpsBattle() const;
  // WorldOpsManager of the current difficulty.
  virtual WorldOpsScores CurWorldOpsScores() const;
  // Region.FinishCurMission after a won world-ops battle.
  virtual void FinishCurWorldOpsMission() {}

  // The achievement manager: a property raised to `value`, a counter fed once, and the end of a
  // battle (SubmitAchievement, then its head shots and kills reported). By default the run's manager.
  virtual void RaiseAchievementProperty(int32_t property, int32_t value) {
    QuestReports::AchievementProperty(property, value);
  }
  virtual void FeedAchievementCounter(int32_t counter) { QuestReports::Achievement(counter); }
  virtual void SubmitBattleAchievements(int32_t headShots, int32_t kills) {
    QuestReports::SubmitAchievements(headShots, kills);
  }

  // AdsManager.Show for a rewarded video with that tag; true when one shows. When it shows, the ad
  // service calls `onEnd` once, when the video closes, with whether it was watched to the end.
  virtual bool ShowRewardedVideo(const std::string& tag, std::function<void(bool completed)> onEnd) {
    (void)tag;
    (void)onEnd;
    return false;
  }

  // PaymentController.purchaseItemClick: starts the store purchase of the product; a granted loot-box
  // product comes back through LootBoxOpeningUI::Show(paymentId, true, true).
  virtual void PurchaseItem(int32_t paymentId);

  // PaymentController.GetLocalizedPrice: the store's price text of the product, or "$ " and the
  // table's default while the store does not know it.
  virtual std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const;

  // The world map screen, hidden while a box opens over it and shown again after; no map screen
  // by default.
  virtual void ShowWorldMap(bool /*show*/) {}

  static LootBoxServices& Current();
  // Not owned; null puts the default back.
  static void Install(LootBoxServices* services);
  static bool IsDefault();
};

}  // namespace VIrizuzu
