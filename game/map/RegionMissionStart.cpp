// The region map's road from the start button to the battle: the checks that may stop it, the gun
// model the battle needs, and the start itself.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/battle/gun/GunLoader.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/map/SpecOpsIntro.h"
#include "game/store/SellingAPBox.h"

namespace VIrizuzu {

namespace {

// Decides whether a selected mission may begin and then begins it. StartMission is the button's
// path: it checks connection, battle row, energy and requirements, and may hand over to an intro
// instead of starting. StartMissionOk is the common last step, which loads the gun model, starts
// the battle and spends the energy. PvP leaves this path early and needs the guns of two slots
// before matching starts. Both roads pass through CacheGunModel, so neither goes on without a
// loaded model.
constexpr std::int32_t kTextGunTitle = 5178;
constexpr std::int32_t kTextGunBody = 5769;
constexpr std::int32_t kPvPBattle = 2002;

// With no message box on hand the title goes to the log and the caller carries on.
void OkBox(const std::string& title, const std::string& caption) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogWarning("region map: no message box for \"" + title + "\"");
    return;
  }
  // The button looks the box up again when tapped instead of holding the pointer, so a box gone by
  // then is simply skipped.
  box->Show(HMessageType::OKBtnOnly, title, caption, [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); },
            nullptr);
}

// True when the gun's model is in the cache, or now loaded into it. The inner key is the model's
// name, as the battle's gun loader looks it up, so the battle does not load it a second time.
bool CacheGunModel(std::int32_t gunId) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  if (!row) {
    hm::LogError("region map: gun " + std::to_string(gunId) + " has no weapon row");
    return false;
  }
  auto& cache = BundleUtil::gunAnimDataCache;
  // The outer key is the animation name, and a hit on it is enough; the prefab name is not
  // compared.
  if (cache.count(row->animName)) return true;
  auto model = BundleUtil::LoadGunObject(row->animName, GunLoader::ModelPath(row->animName, row->prefabName));
  if (!model) return false;
  // Reached only after a successful load, so a failure leaves no empty entry behind and the next
  // start tries the load again.
  cache[row->animName] = {{row->prefabName, std::move(model)}};
  return true;
}

// The player sees the same text whether the gun had no weapon row or its model failed to load.
void GunNotLoaded() {
  hm::LogInfo("OnDownloadEndlessClick");
  OkBox(HUtil::GetString(kTextGunTitle), HUtil::GetString(kTextGunBody));
}

// An empty slot plays the default gun, as the battle's gun controller does.
std::int32_t SlotGun(const HSystem& sys, const OrderedMap<std::int32_t, std::int32_t>& slots, std::int32_t slot) {
  const std::int32_t* gun = slots.find(slot);
  // Gun id 0 is a real choice; only a missing slot or a negative id falls through to the default
  // gun.
  if (gun && *gun >= 0) return *gun;
  const auto fallback = sys.GetDefaultGun();
  return fallback ? fallback->idItem : -1;
}

}  // namespace

// Null when the screen manager is absent, its controller is of another type, or the controller
// holds no map, so callers must check the result.
RegionMap* RegionMap::Current() {
  GuiManager* gui = GuiManager::instance();
  auto* controller = gui ? dynamic_cast<RegionMapController*>(gui->guiRegionMapController.Get()) : nullptr;
  return controller ? controller->regionMap.Get() : nullptr;
}

std::vector<BattleRequirement> RegionMap::GetListRequirementForStartBattle() const {
  const HSystem* sys = HSystem::instance();
  if (!sys) return {};
  return HSystem::instance()->regionManager().curRegion.GetRequirement(GetCurMissionId(), GetCurMissionType(), -1);
}

// An empty list passes, since all_of is true for no elements. Any status other than Pass blocks
// the start.
bool RegionMap::CheckRequirementForStartBattle() const {
  const auto list = GetListRequirementForStartBattle();
  return std::all_of(list.begin(), list.end(),
                     [](const BattleRequirement& r) { return r.status == BattleRequirementStatus::Pass; });
}

// Prefers the warning component on the scene's screen and falls back to the map's own object, so
// callers get a reference either way. That fallback has to exist whenever the screen lacks the
// component.
BattleRequireWarning& RegionMap::requireWarning() {
  hm::SceneObject* screen = battleRequireWarning.Get();
  if (BattleRequireWarning* warning = screen ? screen->GetComponent<BattleRequireWarning>() : nullptr) return *warning;
  return *requireWarning_;
}

// Notes the kind and mission before opening, so the map still knows which mission the warning was
// about if the selection moves.
void RegionMap::ShowRequireWarning() {
  warnedKind_ = GetCurMissionType();
  warnedMission_ = GetCurMissionId();
  requireWarning().Show();
  hm::LogInfo("region map: the requirement warning opened for mission " + std::to_string(GetCurMissionId()));
}

// The order of checks decides what the player sees: someone short of both energy and a required
// gun gets the energy offer, not the gun warning.
void RegionMap::StartMission() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  // The tutorial may start without a connection.
  if (!n.DeviceOnline() && !n.NpcTutorialPlays()) {
    OkBox("NO Internet!", "We Cannot open Missions Please Check Your Internet Connection Or Try Again Later.......");
    return;
  }
  const RegionMissionType kind = GetCurMissionType();
  // PvP branches off before the row, energy and requirement checks, so none of them applies to it.
  if (kind == RegionMissionType::PvP) {
    StartMissionOk_PVP(0, true);
    return;
  }
  Region& region = sys->regionManager().curRegion;
  const std::int32_t mission = GetCurMissionId();
  if (region.GetBattleId(mission, kind) < 1) {
    hm::LogError("region map: mission " + std::to_string(mission) + " of kind " + std::to_string(static_cast<int>(kind)) +
                 " has no row in region " + std::to_string(region.RegionId()) + "; nothing starts");
    return;
  }
  if (!sys->IsAPEnough(region.GetMissionEnergy(mission, kind), ActionPointType::MAIN)) {
    SellingAPBox::Show(SellingAPType::OFFLINE);
    return;
  }
  if (!CheckRequirementForStartBattle()) {
    ShowRequireWarning();
    return;
  }
  // The intro belongs to the region's current special mission; replaying an earlier one skips it.
  // Once shown, the intro takes over and nothing starts here. Without an intro object the mission
  // starts directly.
  if (kind == RegionMissionType::Special && mission == region.storeData().curspecialmission) {
    if (SpecOpsIntro* intro = SpecOpsIntro::instance()) {
      intro->ShowIntroSpecOps(curRegionId, mission);
      return;
    }
  }
  // True means the daily intro has taken over; false lets the start go ahead.
  if (kind == RegionMissionType::Trial && n.ShowDailyMissionIntro(curRegionId)) return;
  StartMissionOk(true);
}

// Everything that can refuse comes before the region manager's start, so a refused start neither
// opens a battle nor costs energy.
void RegionMap::StartMissionOk(bool needToPushNotificationDailyMission) {
  (void)needToPushNotificationDailyMission;
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  RegionManager& regions = sys->regionManager();
  const RegionMissionType kind = GetCurMissionType();
  const std::int32_t mission = GetCurMissionId();
  if (regions.curRegion.GetBattleId(mission, kind) < 1) {
    hm::LogError("region map: mission " + std::to_string(mission) + " has no row; nothing starts");
    return;
  }
  BattleEntry* entry = BattleEntry::Get();
  // A trial is played with its trial gun, taken from the battle entry if there is one and
  // otherwise from the user data; other kinds use the gun in the first equipment slot.
  const std::int32_t gun = kind == RegionMissionType::Trial
                               ? (entry ? entry->trains().GetCurTrialGunId() : sys->userData.MissionTrialId)
                               : SlotGun(*sys, sys->userData.equipedItems, DataPlayerDefault::Default_SlotEqui1);
  if (!CacheGunModel(gun)) {
    GunNotLoaded();
    return;
  }
  // Read once, so the amount checked, spent and logged is the same.
  const std::int32_t cost = regions.curRegion.GetMissionEnergy(mission, kind);
  // Checked here too: the warning's and the intros' starts come past the start button's check, and a
  // refused spend must not give a free battle.
  if (!sys->IsAPEnough(cost, ActionPointType::MAIN)) {
    hm::LogInfo("region map: " + std::to_string(cost) + " energy is more than the pool holds; nothing starts");
    SellingAPBox::Show(SellingAPType::OFFLINE);
    return;
  }
  regions.StartMission(mission, kind);
  sys->DecreaseAP(cost, ActionPointType::MAIN);
  hm::LogInfo("region map: " + std::to_string(cost) + " energy spent for mission " + std::to_string(mission) + ", " +
              std::to_string(sys->GetCurAP(ActionPointType::MAIN)) + " left");
}

// Loads one slot's gun per call. Slot 0 succeeds and calls slot 1, which succeeds and starts the
// matching; a failure at either slot shows the message and stops. Starting at slot 1 would leave
// the first gun unchecked.
void RegionMap::StartMissionOk_PVP(std::int32_t slot, bool needCheck) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (!CacheGunModel(SlotGun(*sys, sys->userData.equipedPVPItems, slot))) {
    GunNotLoaded();
    return;
  }
  if (slot != 0) RegionMapNeighbours::Current().MatchingPlayer();
  else StartMissionOk_PVP(1, needCheck);
}

// Starts the fixed PvP battle whatever mission is selected, with no gun or energy check of its
// own.
void RegionMap::StartBattlePVP() {
  if (HSystem* sys = HSystem::instance()) sys->regionManager().StartMission(kPvPBattle, RegionMissionType::PvP);
}

}  // namespace VIrizuzu
