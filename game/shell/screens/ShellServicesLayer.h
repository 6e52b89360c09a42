/*
 * Stacks shell answers so that a subsystem can replace a few and leave the rest to whoever was
 * there before. Each method passes its arguments to Prev() and returns what comes back, down to
 * the first override or the defaults. Callbacks are moved along, so whichever layer answers at
 * last owns them and has to run them.
 */
#pragma once
// A layer of shell answers over the ones installed before it: everything goes down to them (or the
// defaults, ShellServices::Defaults); a subsystem's layer overrides only what it answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

// Each virtual of the base needs its forward here. A missing one would compile, but the base's
// plain body would answer and the layers below would not be asked.
class ShellServicesLayer : public ShellServices {
 public:
  // Not owned. The linked object has to outlive the link, and the links must not form a loop.
  ShellServices* previous = nullptr;  // null: the defaults
  bool inChain = false;

  void ActiveAPBar() override { Prev().ActiveAPBar(); }
  void SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
               Reply done) override {
    // `payload` goes down by reference and only `done` is moved, so an override must not use
    // `done` after passing it on.
    Prev().SendCmd(host, port, cmd, payload, std::move(done));
  }
  void RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done) override {
    Prev().RequestSentEmail(body, std::move(done));
  }
  void QuickRemindUserSyncData(std::function<void()> onFail) override { Prev().QuickRemindUserSyncData(std::move(onFail)); }
  void ShowGiftCode() override { Prev().ShowGiftCode(); }
  bool IsTutorialPlay() const override { return Prev().IsTutorialPlay(); }
  bool IsActiveTutorial2() const override { return Prev().IsActiveTutorial2(); }
  void ShowBattleHud() override { Prev().ShowBattleHud(); }
  void ShowInterstitialAd() override { Prev().ShowInterstitialAd(); }
  void GotoEndlessMission() override { Prev().GotoEndlessMission(); }
  void GotoGunTrialMission() override { Prev().GotoGunTrialMission(); }
  void SetFreeCashEffectShown(bool shown) override { Prev().SetFreeCashEffectShown(shown); }
  void CloseWorldOps() override { Prev().CloseWorldOps(); }
  void RefreshShopLastItem() override { Prev().RefreshShopLastItem(); }
  void CountDailyQuest(std::int32_t questType, std::int32_t amount) override { Prev().CountDailyQuest(questType, amount); }
  void PlayParticleNumber(std::int32_t kind, std::int32_t amount) override { Prev().PlayParticleNumber(kind, amount); }
  std::string SkinName(std::int32_t gunId, std::int32_t skinId) const override { return Prev().SkinName(gunId, skinId); }
  void DespawnShotPopup(hm::SceneObject& popup) override { Prev().DespawnShotPopup(popup); }
  void BattleSniper(std::int32_t mapPosition) override { Prev().BattleSniper(mapPosition); }
  void ResetAdsNewDay() override { Prev().ResetAdsNewDay(); }
  void ShowStaticInterstitialAd(const std::string& trigger) override { Prev().ShowStaticInterstitialAd(trigger); }
  bool UsesMediationNetwork() const override { return Prev().UsesMediationNetwork(); }
  void ShowMediationInterstitial(const std::string& tag) override { Prev().ShowMediationInterstitial(tag); }

 protected:
  // Ends at Defaults(), since Current() could return this layer again and recurse for ever. For
  // example, with no `previous` and plain defaults, IsTutorialPlay() gives false.
  ShellServices& Prev() const { return previous ? *previous : ShellServices::Defaults(); }
};

}  // namespace VIrizuzu
