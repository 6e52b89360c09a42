#pragma once
// What the loot boxes ask of other subsystems: the mods and the shop's mod cells, the world-ops
// side, the achievements, the ad service and the store. The default gives nothing it cannot: mods
// go to the profile's mod inventory, no video ever shows; the world-ops scores, the achievements,
// the store and the shop's mod cells go through the battle's PvP, quest, store and shop services.
#include <cstdint>
#include <functional>
#include <string>

#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/BattleShopServices.h"
#include "game/battle/BattleStoreServices.h"

namespace VIrizuzu {

class LootBoxServices {
 public:
  virtual ~LootBoxServices() = default;

  // ModManager.ReceiveMod: true when the mod reached the player's inventory; an unknown id is
  // refused (logged).
  virtual bool ReceiveMod(int32_t modId, int32_t level);

  // The battle that just ended is a world-ops mission (the current region's mission kind is 4).
  virtual bool IsWorldOpsBattle() const;
  // WorldOpsManager of the current difficulty.
  virtual WorldOpsScores CurWorldOpsScores() const { return BattlePvPServices::Current().CurWorldOpsScores(); }
  // Region.FinishCurMission after a won world-ops battle.
  virtual void FinishCurWorldOpsMission() {}

  // The achievement manager: a property raised to `value`, a counter fed once, and the end of a
  // battle (SubmitAchievement, then its head shots and kills reported). By default the battle's quest
  // reports.
  virtual void RaiseAchievementProperty(int32_t property, int32_t value) {
    BattleQuestReports::Current().AchievementProperty(property, value);
  }
  virtual void FeedAchievementCounter(int32_t counter) { BattleQuestReports::Current().Achievement(counter); }
  virtual void SubmitBattleAchievements(int32_t headShots, int32_t kills) {
    BattleQuestReports::Current().SubmitAchievements(headShots, kills);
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
  virtual void PurchaseItem(int32_t paymentId) { BattleStoreServices::Current().PurchaseItem(paymentId); }

  // PaymentController.GetLocalizedPrice: the store's price text of the product, or "$ " and the
  // table's default while the store does not know it.
  virtual std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const {
    return BattleStoreServices::Current().GetLocalizedPrice(paymentId, defaultValue);
  }

  // The opening's reward cell of a mod (the shop's mod item) shows the mod; false when the cell has
  // no mod item to show it on.
  virtual bool ShowModInCell(hm::SceneObject& cell, int32_t modId, int32_t level) {
    return BattleShopServices::Current().ShowModInCell(cell, modId, level);
  }

  // The world map screen, hidden while a box opens over it and shown again after; no map screen
  // by default.
  virtual void ShowWorldMap(bool /*show*/) {}

  static LootBoxServices& Current();
  // Not owned; null puts the default back.
  static void Install(LootBoxServices* services);
  static bool IsDefault();
};

}  // namespace VIrizuzu
