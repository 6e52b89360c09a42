/*
 * Passes each virtual question and action unchanged to the layer installed before, reached through
 * one helper. Derived layers override single methods and can call the version here to let the
 * older layers answer.
 */
#pragma once
// A layer of battle-entry answers over the ones installed before it: everything goes down to them
// (or the defaults); a subsystem's layer overrides only what it answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/map/entry/EntryRegionServices.h"

namespace VIrizuzu {

// A virtual added to the base needs a forward here as well. Without one the base's own default
// would answer at this layer, and the layers below would not be asked.
class EntryRegionServicesLayer : public EntryRegionServices {
 public:
  // Not owned: nothing here deletes it, so the layer below must outlive this one or be unlinked
  // first.
  EntryRegionServices* previous = nullptr;  // null: the defaults
  bool inChain = false;

  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  std::int32_t MaxRegion() const override { return Prev().MaxRegion(); }
  std::int32_t RegionId() const override { return Prev().RegionId(); }
  std::int32_t SelectedMissionId() const override { return Prev().SelectedMissionId(); }
  std::int32_t SelectedMissionType() const override { return Prev().SelectedMissionType(); }
  std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                std::int32_t gunId) const override {
    return Prev().GetRequirement(missionId, missionType, gunId);
  }
  void ReselectMission() override { Prev().ReselectMission(); }
  void StartMissionOk() override { Prev().StartMissionOk(); }
  void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) override {
    Prev().OpenShop(gunId, recommendText, requireInfo);
  }
  // Forwarded under its own name, because the base version turns the call into a plain OpenShop
  // and loses the page.
  void OpenShopSkins(std::int32_t gunId, std::int32_t targetPage) override { Prev().OpenShopSkins(gunId, targetPage); }
  void OpenShopFromMap() override { Prev().OpenShopFromMap(); }
  void OpenShopGunTab(std::int32_t gunType) override { Prev().OpenShopGunTab(gunType); }
  void OpenShopToEquip(std::int32_t gunId) override { Prev().OpenShopToEquip(gunId); }
  void OpenPartUpgrade(std::int32_t gunId) override { Prev().OpenPartUpgrade(gunId); }
  void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) override {
    Prev().OpenUpgradePart(requirements);
  }
  void AddEndlessBoostReward(std::int32_t boostKind) override { Prev().AddEndlessBoostReward(boostKind); }
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    Prev().OpenBank(tab, itemId, std::move(closedAfterPurchase));
  }
  bool ShowGloveSkins() override { return Prev().ShowGloveSkins(); }
  void HideGloveSkins() override { Prev().HideGloveSkins(); }
  void RequestSkinPicture(const std::string& sprite, std::function<void()> arrived) override {
    Prev().RequestSkinPicture(sprite, std::move(arrived));
  }

 protected:
  // Read at each call, so relinking `previous` takes effect at once. The defaults are one static
  // object shared by the layers, and the reference to it stays valid when a layer goes.
  EntryRegionServices& Prev() const {
    static EntryRegionServices defaults;
    return previous ? *previous : defaults;
  }
};

}  // namespace VIrizuzu
