#pragma once
// What the loot boxes ask of subsystems that are not built yet: the mod inventory, the world-ops
// side, the ad service and the store. The default gives nothing it cannot: mods are checked
// against the mod table and logged, no video ever shows, and the world-ops scores come from the
// difficulty table.
#include <cstdint>
#include <string>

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

  // ModManager.ReceiveMod: true when the mod reached the player. The default keeps no mod
  // inventory: a known id is accepted (and logged), an unknown one is refused.
  virtual bool ReceiveMod(int32_t modId, int32_t level);

  // The battle that just ended is a world-ops mission (the current region's mission kind is 4).
  virtual bool IsWorldOpsBattle() const;
  // WorldOpsManager of the current difficulty.
  virtual WorldOpsScores CurWorldOpsScores() const;
  // Region.FinishCurMission after a won world-ops battle.
  virtual void FinishCurWorldOpsMission() {}

  // AdsManager.Show for a rewarded video with that tag; true when one shows. Its end is reported
  // through LootBoxManager::OnRewardedVideoFinished.
  virtual bool ShowRewardedVideo(const std::string& tag) {
    (void)tag;
    return false;
  }

  // PaymentController.GetLocalizedPrice: the store's price text of the product, or "$ " and the
  // table's default while the store does not know it (always, by default: no store layer).
  virtual std::string GetLocalizedPrice(int32_t /*paymentId*/, const std::string& defaultValue) const {
    return "$ " + defaultValue;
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
