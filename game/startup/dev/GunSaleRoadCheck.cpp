/*
 * Runs a gun sale from offer to saved purchase as a small state machine, advanced by Update while
 * the lobby is shown. Step 0 waits for the offer and notes its ids, step 1 buys through the popup
 * and its question box, and step 2 compares the profile with those ids. A failure at any step ends
 * the run. Until an end state is reached, the hook set in Start keeps the bot's road from
 * finishing.
 */
#include "game/startup/dev/GunSaleRoadCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/offers/sales/RecommendGunPopup.h"
#include "game/offers/sales/RegionGunOffer.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {
namespace {
// Steps run 0, 1, 2 and then jump here; 3 is never assigned, and -1 means failed.
constexpr std::int32_t kDone = 4;

RecommendGunPopup* ShownPopup() {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return nullptr;
  RecommendGunPopup* popup = RecommendGunController::Of(*gui)->recommandGunPopup.Get();
  return popup && popup->sceneObject()->activeInHierarchy() ? popup : nullptr;
}
}  // namespace

void GunSaleRoadCheck::Start() {
  if (AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>()) {
    // The callback tests the reference before reading step_, so a check that no longer exists does
    // not hold the road.
    hm::Ref<GunSaleRoadCheck> self(this);
    road->holdFinish = [self] { return self && self->step_ >= 0 && self->step_ < kDone; };
  }
}

// Setting -1 both stops Update and releases the road's hold.
void GunSaleRoadCheck::Fail(const char* why) {
  hm::LogWarning(std::string("gun sale check: failed: ") + why);
  step_ = -1;
}

void GunSaleRoadCheck::Update() {
  if (step_ < 0 || step_ >= kDone) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::ShownLobby();
  if (!sys || !map) return;
  if (step_ == 0) {
    if (!keepOpen) {
      // The bot's last battle, won, made the offer.
      const AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>();
      if (!road || road->tally.battles < road->targetBattles || road->tally.won < 1) return;
    } else {
      // As a win of region 1's second main mission would.
      RegionGunOffer::OnRegionWin(*sys, 1, RegionMissionType::Main, 2);
    }
    ShowOffer();
    return;
  }
  // Only frames that get past step 0 with the lobby shown count, and steps 1 and 2 share the one
  // limit.
  if (++frames_ > kMaxWaitFrames) return Fail("the region map never showed the offer");
  if (step_ == 1) Buy();
  else if (step_ == 2) Verify();
}

void GunSaleRoadCheck::ShowOffer() {
  HSystem* sys = HSystem::Existing();
  if (!sys->userData.recommendGunInfo) return Fail("the win made no offer");
  // Both ids are copied because a completed purchase must clear recommendGunInfo, and Verify still
  // needs them afterwards.
  gunId_ = sys->userData.recommendGunInfo->gunId;
  offerId_ = sys->userData.recommendGunInfo->id;
  hm::LogInfo("gun sale check: the win offers gun " + std::to_string(gunId_) + " (offer " + offerId_ + ")");
  if (sys->CheckHaveGun(gunId_)) return Fail("the offered gun is owned already");
  // Opened again, the region map prices and queues the offer.
  if (!OpenRegionMap()) return Fail("no region map");
  step_ = 1;
}

void GunSaleRoadCheck::Buy() {
  // Back from the battle the first login calendar comes before the region's queue.
  if (AutoPlay::ClaimCalendar()) return;
  RecommendGunPopup* popup = ShownPopup();
  if (!popup) return;
  HSystem* sys = HSystem::Existing();
  const std::int32_t price = popup->CurrentPrice();
  const std::int32_t gold = sys->payMoney();
  hm::LogInfo("gun sale check: the region map shows RECOMMENDGUN at " + std::to_string(price) + " gold with " +
              std::to_string(gold) + " gold");
  // Equality counts as covered: with 50 gold, a price of 50 fails and 51 goes on.
  if (gold >= price) return Fail("an offer the gold already covers was queued");
  if (keepOpen) {
    hm::LogInfo("gun sale check: passed (kept open)");
    step_ = kDone;
    return;
  }
  // Tops up by exactly the shortfall: price 100 with 30 gold adds 70.
  sys->AddPayMoney(price - gold);
  popup->Buy_OnClick();
  HMessageBox* box = HMessageBox::instance();
  if (!box || !box->isMessageBoxShowing) return Fail("Buy asked no question");
  box->OnBtnYes();
  step_ = 2;
}

void GunSaleRoadCheck::Verify() {
  HSystem* sys = HSystem::Existing();
  const auto* ammo = sys->userData.ammoInventory.find(gunId_);
  // Despite its name this counts bullets: 30 a clip gives 300. The test for zero below stops an
  // empty entry from matching a clip size of 0.
  const std::int32_t clips = sys->GetCurBulletGun(gunId_) * 10;
  if (!sys->CheckHaveGun(gunId_)) return Fail("the gun was not given");
  if (!ammo || *ammo != clips || clips <= 0) return Fail("the gun came without its ten clips");
  const auto* status = sys->userData.recommendGunStatus.find(offerId_);
  if (!status || *status != 0) return Fail("the offer is not marked bought");
  if (sys->userData.recommendGunInfo) return Fail("the offer was not dropped");
  // Searches the stored text, so a status held only in memory fails.
  if (hm::Prefs::Current().GetString("recommendGunStatus").find(offerId_) == std::string::npos) {
    return Fail("the bought status was not saved");
  }
  hm::LogInfo("gun sale check: gun " + std::to_string(gunId_) + " bought with " + std::to_string(clips) +
              " bullets, status 0, saved");
  hm::LogInfo("gun sale check: passed");
  step_ = kDone;
}

}  // namespace VIrizuzu
