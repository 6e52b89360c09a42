/*
 * Answers calls from the screens, the shell, the loot boxes, the wallet and the boosts with the
 * live world map, the daily bonus controller, the level-up popup and the lobby sales. The layers
 * look their target up at call time and hold no pointer to it, so they can be in place before the
 * map exists; without a target, most calls go to the services below. Three layers are chained
 * through LayerOn, while the wallet's and the boosts' are linked by hand through pointers on
 * HSystem. The layers are function-local statics, so installing links them and uninstalling only
 * unlinks them.
 */
#include "game/map/MapServices.h"
#include "game/offers/sales/LobbySales.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "game/battle/lootbox/LootBoxServicesLayer.h"
#include "game/daily/DailyBonusGui.h"
#include "game/framework/ServiceLayer.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/LobbyPopups.h"
#include "game/map/UnlockItemUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"
#include "game/shell/screens/ShellServicesLayer.h"

namespace VIrizuzu {

namespace {

// The wallet names a pool by a plain integer, so the enum values are cast once here to be compared
// with it.
constexpr std::int32_t kWorldOpsPool = static_cast<std::int32_t>(ActionPoint::APSpecialType::WORLDOPS);
constexpr std::int32_t kPvPPool = static_cast<std::int32_t>(ActionPoint::APSpecialType::PVP);

ControlMap2D* Map() { return ControlMap2D::Existing(); }

class MapScreenNeighbours final : public ScreenNeighboursLayer {
 public:
  std::int64_t MapCountFrameClick() const override { return ControlMap2D::countFrameClick; }
  bool MapWaitsForPopupData() const override {
    const ControlMap2D* map = Map();
    return map ? map->waitForPopupLoadData : Prev().MapWaitsForPopupData();
  }
  // The way back from a battle may open the calendar instead of the region map.
  bool MapCanShowDailyRewards() const override { return DailyBonusGuiController::CanShowDailyRewards(); }
  bool MapShowedDailyRewards() const override {
    const DailyBonusGuiController* daily = DailyBonusGuiController::Kept();
    return daily ? daily->showedDailyRewards : Prev().MapShowedDailyRewards();
  }
  void MapSetFirstTimeDailyRewardRegion() override {
    // With no controller kept, the mark is dropped and not passed to the layer below.
    if (DailyBonusGuiController* daily = DailyBonusGuiController::Kept()) daily->firstTimeDailyRewardRegion = true;
  }
  void MapCheckShowingDailyRewardAuto() override {
    if (ControlMap2D* map = Map()) map->CheckShowingDailyRewardAuto();
    else Prev().MapCheckShowingDailyRewardAuto();
  }
  bool LevelUpShowing() const override {
    const UnlockItemUI* popup = UnlockItemUI::Existing();
    return popup ? popup->showingLevelUpUI : Prev().LevelUpShowing();
  }
};

class MapWalletServices final : public WalletServices {
 public:
  WalletServices* previous = nullptr;

  // The server-clock pools' recharge: the bar of that pool shows it again.
  void RefreshEnergyBar(std::int32_t apType) override {
    ControlMap2D* map = Map();
    if (!map) return P().RefreshEnergyBar(apType);
    // With a live map the services below are not asked; a pool other than these two refreshes
    // nothing here.
    if (apType == kWorldOpsPool) map->WorldOpsAPChange();
    else if (apType == kPvPPool) map->PvPAPChange();
  }

  bool IsShortfallDialogShowing() const override { return P().IsShortfallDialogShowing(); }
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    P().ShowShortfallDialog(kind, amount, from);
  }
  void CountQuestGameMoney(std::int32_t amount) override { P().CountQuestGameMoney(amount); }
  void CountDailyMakeGold(std::int32_t amount) override { P().CountDailyMakeGold(amount); }
  void MonitorMoney(std::int32_t balance) override { P().MonitorMoney(balance); }
  // A spend only starts the cloud's quiet wait; the map's own reminder is opened by the screens
  // that close onto the map (LobbyPopups::OpenPopupToRemindSyncData).
  void StartSyncReminder(float delaySeconds) override { P().StartSyncReminder(delaySeconds); }

 private:
  WalletServices& P() const {
    // Stands in when nothing was installed before, so the forwarding calls need no null check.
    static WalletServices none;
    return previous ? *previous : none;
  }
};

class MapShellServices final : public ShellServicesLayer {
 public:
  // The battle exits and the options bring the main energy bar back.
  void ActiveAPBar() override {
    if (ControlMap2D* map = Map()) map->ActiveAPBar(ControlMap2D::kApOffline);
    else Prev().ActiveAPBar();
  }
  void GotoEndlessMission() override {
    if (ControlMap2D* map = Map()) map->GotoEndlessMission();
    else Prev().GotoEndlessMission();
  }
  void GotoGunTrialMission() override {
    if (ControlMap2D* map = Map()) map->GotoGunTrialMission();
    else Prev().GotoGunTrialMission();
  }
  void SetFreeCashEffectShown(bool shown) override {
    // This one depends on the lobby sales and not on the map, so it can work while Map() is null.
    if (LobbySales* sales = LobbySales::Existing()) sales->SetFreeCashEffectShown(shown);
    else Prev().SetFreeCashEffectShown(shown);
  }
  void BattleSniper(std::int32_t mapPosition) override {
    if (ControlMap2D* map = Map()) map->BattleSniper(mapPosition);
    else Prev().BattleSniper(mapPosition);
  }
};

// A boost added ends the no-reload trial's point.
class MapBoostServices final : public BoostServices {
 public:
  BoostServices* previous = nullptr;
  void RemoveNoReloadTrialIcon() override {
    if (ControlMap2D* map = Map()) map->RemoveNoReloadTrialIcon();
    else if (previous) previous->RemoveNoReloadTrialIcon();
  }
};

class MapLootBoxServices final : public LootBoxServicesLayer {
 public:
  // Out of sight while a box opens over it; back only on the map scene, never over a battle.
  void ShowWorldMap(bool show) override {
    ControlMap2D* map = Map();
    if (!map) return Prev().ShowWorldMap(show);
    const HSystem* sys = HSystem::Existing();
    // Only showing is tested: hiding goes through in whatever scene is current, and without a
    // system object the map is not shown.
    if (show && !(sys && sys->curSceneID == SceneID::Map)) return;
    // The object is touched only on a change of state, so a repeated call makes no second
    // SetActive.
    if (map->sceneObject()->activeSelf() != show) map->sceneObject()->SetActive(show);
  }
};

MapScreenNeighbours& Neighbours() {
  static MapScreenNeighbours layer;
  return layer;
}
MapShellServices& Shell() {
  static MapShellServices layer;
  return layer;
}
MapLootBoxServices& Boxes() {
  static MapLootBoxServices layer;
  return layer;
}
MapWalletServices& Wallet() {
  static MapWalletServices layer;
  return layer;
}
MapBoostServices& Boosts() {
  static MapBoostServices layer;
  return layer;
}

}  // namespace

void InstallWorldMapServices(HSystem& sys) {
  LayerOn<ScreenNeighbours>(Neighbours());
  LayerOn<ShellServices>(Shell());
  LayerOn<LootBoxServices>(Boxes());
  // The wallet's and the boosts' hooks live on the system object: a new one starts without them.
  if (sys.boostServices != &Boosts()) {
    Boosts().previous = sys.boostServices;
    sys.boostServices = &Boosts();
  }
  // This return ends the function on a second install, so a step added after it would be skipped
  // then.
  if (sys.walletServices == &Wallet()) return;
  Wallet().previous = sys.walletServices;
  sys.walletServices = &Wallet();
}

// A null sys still takes the three chained layers off; only the two hooks kept on the system
// object are left out.
void UninstallWorldMapServices(HSystem* sys) {
  LayerOff<ScreenNeighbours>(Neighbours());
  LayerOff<ShellServices>(Shell());
  LayerOff<LootBoxServices>(Boxes());
  // Unlinked only while on top. With another layer over it, this one stays in the chain and goes
  // on forwarding, because the layer above still points here.
  if (sys && sys->walletServices == &Wallet()) sys->walletServices = Wallet().previous;
  if (sys && sys->boostServices == &Boosts()) sys->boostServices = Boosts().previous;
}

}  // namespace VIrizuzu
