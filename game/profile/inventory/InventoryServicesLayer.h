#pragma once
// A layer of the profile's inventory hooks over the ones installed before it: everything goes down
// to them (or the defaults); a subsystem's layer overrides only what it answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/profile/inventory/HSystemInventoryTypes.h"

namespace VIrizuzu {

class InventoryServicesLayer : public InventoryServices {
 public:
  InventoryServices* previous = nullptr;  // null: the defaults

  void BuyShotGunMonitor(std::int32_t gunType) override { Prev().BuyShotGunMonitor(gunType); }
  void UpgradeGunMaxMonitor() override { Prev().UpgradeGunMaxMonitor(); }
  void ReportAchievementGunCollector(std::int32_t region) override { Prev().ReportAchievementGunCollector(region); }
  void QuestCounter(std::int32_t kind, std::int32_t object) override { Prev().QuestCounter(kind, object); }
  void DailyQuestCounter(std::int32_t kind) override { Prev().DailyQuestCounter(kind); }
  void ActiveTriggerPromo() override { Prev().ActiveTriggerPromo(); }
  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  void AddNewlyUnlockedGun(std::int32_t gunId) override { Prev().AddNewlyUnlockedGun(gunId); }
  void RefreshShopItems() override { Prev().RefreshShopItems(); }
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    Prev().ShowMessageBox(type, title, caption, std::move(yes), std::move(no));
  }
  void HideMessageBox() override { Prev().HideMessageBox(); }
  bool IsNpcTutorialPlaying() const override { return Prev().IsNpcTutorialPlaying(); }

 protected:
  InventoryServices& Prev() const {
    static InventoryServices none;
    return previous ? *previous : none;
  }
};

}  // namespace VIrizuzu
