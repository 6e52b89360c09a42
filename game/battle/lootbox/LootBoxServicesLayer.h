/*
 * Forwards each virtual call to the object that `previous` points at, so a call walks down the
 * chain until some layer answers it without asking Prev().
 */
#pragma once
// A layer of loot-box answers over the ones installed before it: everything goes down to them (or
// the defaults); a subsystem's layer overrides only what it answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/battle/lootbox/LootBoxServices.h"

namespace VIrizuzu {

class LootBoxServicesLayer : public LootBoxServices {
 public:
  // This class does not delete it, so the object below has to stay alive for as long as it is
  // linked here.
  LootBoxServices* previous = nullptr;  // null: the defaults
  bool inChain = false;

  bool ReceiveMod(int32_t modId, int32_t level) override { return Prev().ReceiveMod(modId, level); }
  bool IsWorldOpsBattle() const override { return Prev().IsWorldOpsBattle(); }
  WorldOpsScores CurWorldOpsScores() const override { return Prev().CurWorldOpsScores(); }
  void FinishCurWorldOpsMission() override { Prev().FinishCurWorldOpsMission(); }
  void RaiseAchievementProperty(int32_t property, int32_t value) override {
    Prev().RaiseAchievementProperty(property, value);
  }
  void FeedAchievementCounter(int32_t counter) override { Prev().FeedAchievementCounter(counter); }
  void SubmitBattleAchievements(int32_t headShots, int32_t kills) override {
    Prev().SubmitBattleAchievements(headShots, kills);
  }
  bool ShowRewardedVideo(const std::string& tag, std::function<void(bool)> onEnd) override {
    return Prev().ShowRewardedVideo(tag, std::move(onEnd));
  }
  void PurchaseItem(int32_t paymentId) override { Prev().PurchaseItem(paymentId); }
  std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const override {
    return Prev().GetLocalizedPrice(paymentId, defaultValue);
  }
  bool ShowModInCell(hm::SceneObject& cell, int32_t modId, int32_t level) override {
    return Prev().ShowModInCell(cell, modId, level);
  }
  void ShowWorldMap(bool show) override { Prev().ShowWorldMap(show); }

 protected:
  // The fallback is a plain LootBoxServices of its own and not LootBoxServices::Current(): with
  // this layer installed, Current() could return the layer itself, and the call would go round
  // without end.
  LootBoxServices& Prev() const {
    static LootBoxServices defaults;
    return previous ? *previous : defaults;
  }
};

}  // namespace VIrizuzu
