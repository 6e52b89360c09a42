/*
 * Answers the battle dialogs' requests by looking up the live object at the moment of each call:
 * the player through the current world, the ad rules, the system object and the cloud sync through
 * their own accessors. The class has no fields of its own, so nothing found for one call is kept
 * for the next. When a lookup fails, the call does nothing or returns a negative or empty result,
 * so a dialog can ask at any time. InstallForGame gives the base class a single static instance,
 * and the requests then arrive through the virtual methods.
 */
#include "game/startup/PlayerDialogSeam.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/map/RegionManager.h"
#include "game/offers/PiggyBankUI.h"
#include "game/shell/HSystem.h"
#include "game/social/CloudSync.h"

namespace VIrizuzu {

namespace {
// Returns null, with the warning logged, both when there is no world and when the world has no
// player, so callers only have to test the pointer.
PlayerController* LocalPlayerController() {
  hm::World* world = hm::World::Current();
  PlayerController* player = world ? world->FindObjectOfType<PlayerController>() : nullptr;
  if (!player) hm::LogWarning("battle dialog: no player in the scene");
  return player;
}
}  // namespace

void PlayerDialogSeam::RevivePlayer(bool grenadeBlast) {
  if (PlayerController* player = LocalPlayerController()) player->Revive(grenadeBlast);
}

void PlayerDialogSeam::CameraLose() {
  if (PlayerController* player = LocalPlayerController()) player->CameraLose();
}

void PlayerDialogSeam::GiveOneArrow() {
  PlayerController* player = LocalPlayerController();
  GunController* gun = player ? player->gun.Get() : nullptr;
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  if (!gun || !sys) {
    hm::LogError("arrow shop: no gun to load the bought arrow into");
    return;
  }
  // An empty magazine and one arrow in stock: the reload takes exactly that one.
  gun->curBullet(0);
  // The stock is set, not added to, so it ends at one whatever it held before.
  sys->userData.ammoInventory[gun->gunID] = 1;
}

void PlayerDialogSeam::HideTrialTargets() {
  if (Gameplay* gameplay = Gameplay::Existing()) gameplay->DisableAllObject();
  else hm::LogWarning("arrow shop: no battle whose targets to hide");
}

namespace {
// The match is exact and case-sensitive. Any other tag, the empty one included, maps to NONE.
MEDIATION_STATE PlacementOfTag(const std::string& tag) {
  if (tag == "POST-RESPAWN") return MEDIATION_STATE::RESPAWN;
  if (tag == "POST-VICTORY") return MEDIATION_STATE::WINGAME;
  if (tag == "POST-LOOTBOX") return MEDIATION_STATE::LOOTBOX;
  return MEDIATION_STATE::NONE;
}
}  // namespace

bool PlayerDialogSeam::PiggyBankPopupOpen() const {
  const hm::World* world = hm::World::Current();
  const PiggyBankUI* view = world ? world->FindObjectOfType<PiggyBankUI>(true) : nullptr;
  return view && view->sceneObject()->activeInHierarchy() && view->PopupShown();
}

bool PlayerDialogSeam::HaveRewardedVideo(const char* placement) const {
  const AdsManager* rules = AdsManager::Instance();
  return rules && rules->IsVideoAdsAvailable(MEDIATION_TYPE::REWARDED_VIDEO, PlacementOfTag(placement ? placement : ""));
}

bool PlayerDialogSeam::ShowRewardedVideo(const char* placement, std::function<void(bool)> done) {
  AdsManager* rules = AdsManager::Instance();
  // With no ad rules the short circuit leaves done uncalled, so the caller has to act on the false
  // return.
  const bool shown = rules && rules->ShowRewarded(placement ? placement : "", std::move(done));
  if (!shown) hm::LogInfo(std::string("rewarded video: the ad rules offer none for ") + (placement ? placement : "?"));
  return shown;
}

// The interstitial is fetched after a defeat too; the counters move only on a win. A win in a Farm
// mission with doubleCash set adds one to both rows, while the same win without it adds one to the
// first alone.
void PlayerDialogSeam::CountResultForAds(bool doubleCash) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->Fetch(MEDIATION_TYPE::INTERSTITIAL, MEDIATION_STATE::WORLDMAP);
  HSystem* sys = HSystem::instance();
  if (!sys || !sys->isWin) return;
  ++ads->WinRowForItertisial;
  const RegionMissionType kind = sys->regionManager().last_battle_type;
  if (doubleCash && (kind == RegionMissionType::Main || kind == RegionMissionType::Farm)) ++ads->WinRowForDoubleCash;
}

void PlayerDialogSeam::ResetDoubleCashRow() {
  if (AdsManager* ads = AdsManager::Instance()) ads->WinRowForDoubleCash = 0;
}

void PlayerDialogSeam::DoubleRewardClicked() {
  if (AdsManager* ads = AdsManager::Instance()) ads->DoubleRewardClick();
}

hm::Routine PlayerDialogSeam::SyncReminder(float wait) {
  CloudSync* cloud = CloudSync::Current();
  return cloud ? cloud->ShowQuickRemindSyncDataWhenCompleteBattle(wait) : hm::Routine{};
}

void PlayerDialogSeam::InstallForGame() {
  // The static lives until the program ends, so the installed pointer stays valid, and a repeated
  // call installs the same object.
  static PlayerDialogSeam seam;
  Install(&seam);
}

}  // namespace VIrizuzu
