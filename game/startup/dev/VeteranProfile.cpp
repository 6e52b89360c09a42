/*
 * Two components that change the loaded profile once, while the game is in its save-check state,
 * so that the run goes on from the changed profile. Each Update waits for that state, sets done_
 * and hands over to a static Apply, which can also be called without the component.
 */
#include "game/startup/dev/VeteranProfile.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

void VeteranProfile::Apply(HSystem& sys, std::int32_t mainWon) {
  RegionManager& regions = sys.regionManager();
  // Must come first: curRegion below, and the store taken from it, are those of region 1 only
  // after this call.
  regions.SetRegion(1);
  RegionStoreData& store = regions.curRegion.storeData();
  const std::int32_t mains = regions.curRegion.GetMaxMission(RegionMissionType::Main);
  // Out-of-range input is pulled in. If the region had 20 main missions, 25 would become 20 and
  // the next mission 21, one past the end, which stands for all won.
  const std::int32_t won = std::clamp(mainWon, 0, mains);
  store.curmainmisson = won + 1;
  store.curspecialmission = regions.curRegion.GetMaxMission(RegionMissionType::Special) + 1;
  // Nobody new: the first story and the tutorials are behind this player.
  sys.isShowFirstPlay = false;
  TutorialManager::SkipTutorial();
  // A player at region 1's end has bought the gun region 2's first battle suggests, and carries it.
  constexpr std::int32_t kRegionTwoGun = 7;
  // True when at most the last main mission is left: with 20 missions, from 19 won on.
  if (won + 1 >= mains) {
    sys.InventoryUpdate(kRegionTwoGun, 0);
    sys.EquipedItems(0, kRegionTwoGun);
  }
  regions.OpenFinishedRegions();  // may grow the progress list: `store` is not read after it
  sys.isGameResourceChanged = true;
  hm::LogInfo("veteran profile: region 1's main missions 1 to " + std::to_string(won) +
              " won, region " + std::to_string(regions.curActiveRegion) + " open");
}

void VeteranProfile::Update() {
  HSystem* sys = HSystem::instance();
  // The state lasts for more than one frame at times, so done_ keeps the change from being applied
  // twice.
  if (done_ || !sys || sys->gameCurState() != GameState::GAME_STATE_CHECK_SAVEGAME) return;
  done_ = true;
  Apply(*sys, mainWon);
}

bool GunInHand::Apply(HSystem& sys, std::int32_t gunId, std::int32_t skin) {
  ConfigManager& registry = ConfigManager::instance();
  // The gun and the skin are both checked before anything is changed, so a false return leaves the
  // profile as it was.
  const auto weapon = registry.configItem()->GetConfigByID(gunId);
  if (!weapon) {
    hm::LogWarning("gun in hand: the weapon table has no gun " + std::to_string(gunId));
    return false;
  }
  if (skin > 0 && !registry.configItemSkin()->GetSkinRecords(weapon->picName).contains(skin)) {
    hm::LogWarning("gun in hand: " + weapon->picName + " has no skin " + std::to_string(skin));
    return false;
  }
  sys.UnlockGunByEvent(gunId, skin);
  if (skin == 0) {
    // A skin chosen earlier would otherwise stay on; index 0 brings back the gun's own look. A gun
    // without a skin entry needs nothing.
    if (SkinData* look = sys.userData.gunSkinData.find(weapon->picName)) look->CurrentIndex = 0;
  }
  sys.EquipedItems(0, gunId);
  sys.isGameResourceChanged = true;
  hm::LogInfo("gun in hand: " + weapon->picName + " in skin " + std::to_string(skin) + ", slot 0");
  return true;
}

void GunInHand::Update() {
  HSystem* sys = HSystem::instance();
  if (done_ || !sys || sys->gameCurState() != GameState::GAME_STATE_CHECK_SAVEGAME) return;
  done_ = true;
  Apply(*sys, gunId, skin);
}

}  // namespace VIrizuzu
