// The world map's doors to the live events: the banner to world ops, the event buttons and the
// entry messages the live event's map button shows. Live events are off in this build, so the
// banner and the buttons stay hidden.
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/bank/GuiPayment.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/events/EventScreenKit.h"
#include "game/events/LazyEventController.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/LobbyScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/mods/ModInventoryControl.h"

namespace VIrizuzu {
namespace {

// Shows or hides the event banner, answers its clicks and redraws the screens that sell event
// goods when the banner goes away. ReadEventDoorRefs fills the widget references from the scene
// data, and the other methods work on those, so it has to run first. CheckShowEventBanner switches
// the banner on, and UpdateEventBannerRemainingTime takes it down and triggers the redraw. The
// event buttons are hidden through their parents, and their handlers answer with a message.
constexpr std::int32_t kTextBannerInfo = 10650, kTextEventTitle = 5178, kTextEventEntry = 5303;

// The parent is switched rather than the button, so everything else placed under that parent goes
// with it. A missing button or parent is ignored.
void ShowParent(const hm::Ref<hm::UIButton>& button, bool on) {
  hm::UIButton* b = button.Get();
  hm::Transform* parent = b ? b->transform()->parent() : nullptr;
  if (parent) parent->sceneObject()->SetActive(on);
}

// Null gives false, which lets the callers below test and use a pointer in one condition.
bool ActiveInScene(const hm::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }

// Every screen that shows event goods, redrawn once the banner's time is up.
void RefreshEventGoods(hm::World& world) {
  HSystem* sys = HSystem::Existing();
  // The bank is redrawn only while it is the open sub-map and no rebuild is already flagged in
  // reinitRecommendPack. An open message box is closed too, since it may speak of goods that are
  // leaving.
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_BANK && !GuiPayment::reinitRecommendPack) {
    if (GuiPayment* bank = GuiPayment::Showing()) bank->StartInitRecommendPackWithDelay();
    EventKit::CloseMessageBox();
  }
  if (BattleChestUI* chests = BattleChestUI::instance; ActiveInScene(chests)) {
    chests->Refresh();
    // The unlock dialog lies over the chest list and would go on showing a chest from before the
    // refresh, so it is hidden.
    if (BattleChestUnlock* unlock = chests->battleChestUnlock.Get(); ActiveInScene(unlock)) unlock->Hide();
  }
  if (LootBoxShopUI* shop = world.FindObjectOfType<LootBoxShopUI>(true); ActiveInScene(shop)) {
    shop->Init();
    EventKit::CloseMessageBox();
  }
  if (ModInventoryControl* mods = ModInventoryControl::Existing(); ActiveInScene(mods)) mods->RefreshLootBoxIcon();
  // Asks for the region the player is already in, so the map is rebuilt without moving anywhere.
  if (RegionMap* map = RegionMap::Current(); ActiveInScene(map)) map->ChangeRegion(RegionMap::GetCurRegionId(), true);
}

}  // namespace

void ControlMap2D::CheckShowEventBanner() {
  HSystem* sys = HSystem::Existing();
  // The banner needs both a valid event time and unlocked world ops. When either fails, the method
  // stops after hiding it and leaves its texts and picture alone.
  const bool shown = sys && sys->lazyEventController().isValidEventTime() && RegionManager::IsWorldOpsUnlock();
  SetActive(EventBanner, shown);
  if (!shown) return;
  // The banner picture from the bundle is used only when the widget has no texture path yet, so a
  // picture already set stays.
  if (hm::UITexture* t = EventBanner_Texture.Get(); t && t->texturePath.empty() && BundleUtil::eventBanner) {
    t->SetTexture(BundleUtil::eventBanner->name, BundleUtil::eventBanner->width(), BundleUtil::eventBanner->height());
  }
  SetText(EventBanner_Info, HUtil::GetString(kTextBannerInfo));
  const bool needsData = !sys->userData.wasDownloadedEventData;
  SetActive(EventBanner_Download, needsData);
  if (hm::UIProgressBar* bar = EventBanner_Download_ProgressBar.Get()) bar->sceneObject()->SetActive(false);
  if (!needsData) DownloadEvent_OnClick();
}

// No transfer starts here: the pending name is cleared, the bundle is logged and the player gets
// the entry message.
void ControlMap2D::DownloadEvent_OnClick() {
  currentBannerDownloading.clear();
  hm::LogInfo("world map: event data bundle " + BundleUtil::GetEventDataBundle() + " is not downloaded in this build");
  LobbyMessage("Warning!", HUtil::GetString(kTextEventEntry));
}

void ControlMap2D::EventBanner_OnClick() {
  // The region is entered first because the world-ops click is passed to the current region map.
  // If there is none afterwards, nothing more happens.
  EnterRegion();
  if (RegionMap* map = RegionMap::Current()) map->CallOnClickWO();
}

void ControlMap2D::UpdateEventBannerDownloading() {
  // The download's progress is not followed: the bar's state is only read.
  (void)(EventBanner_Download_ProgressBar.Get() && EventBanner_Download_ProgressBar->sceneObject()->activeSelf());
}

void ControlMap2D::UpdateEventBannerRemainingTime() {
  hm::SceneObject* banner = EventBanner.Get();
  if (!banner || !banner->activeSelf()) return;
  // Switching the banner off makes the next call return at the activeSelf test, so the redraw runs
  // once per showing and not on every update.
  banner->SetActive(false);
  RefreshEventGoods(*world());
}

void ControlMap2D::CheckShowBtnEvent() {
  ShowParent(eventBtn, false);
  ShowParent(bossChallengeBtn, false);
  ShowParent(eventCrossBowBtn, false);
}

void ControlMap2D::OpenHalloweenEvent() {
  LobbyMessage(HUtil::GetString(kTextEventTitle), HUtil::GetString(kTextEventEntry));
}

void ControlMap2D::OpenFrankensteinEvent() { OpenHalloweenEvent(); }

void ControlMap2D::OpenCrossBowEvent() {
  // While the start still lies ahead, the click does nothing and shows no message.
  if (timeToMonkeyEventStart > 0) return;
  LobbyMessage("Notice", "Restart Game to complete active event!");
}

// The quoted names are keys in the scene data and must match it exactly. A widget added to the
// banner needs its own line here before other methods can reach it.
void ControlMap2D::ReadEventDoorRefs(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "EventBanner_Texture", ctx, EventBanner_Texture);
  hm::ReadRef(props, "EventBanner_Remaining", ctx, EventBanner_Remaining);
  hm::ReadRef(props, "EventBanner_Info", ctx, EventBanner_Info);
  hm::ReadRef(props, "EventBanner_Download_SpeedInfo", ctx, EventBanner_Download_SpeedInfo);
  hm::ReadRef(props, "EventBanner_Download", ctx, EventBanner_Download);
  hm::ReadRef(props, "EventBanner_Download_IconButton", ctx, EventBanner_Download_IconButton);
  hm::ReadRef(props, "EventBanner_Download_ProgressBar", ctx, EventBanner_Download_ProgressBar);
  hm::ReadRef(props, "eventBtn", ctx, eventBtn);
  hm::ReadRef(props, "bossChallengeBtn", ctx, bossChallengeBtn);
  hm::ReadRef(props, "eventCrossBowBtn", ctx, eventCrossBowBtn);
  hm::ReadRef(props, "eventCrossBowName", ctx, eventCrossBowName);
  hm::ReadRef(props, "eventCrossBowIcon", ctx, eventCrossBowIcon);
  hm::ReadRefs(props, "hiddenObjects", ctx, hiddenObjects);
}

// Works through the list read under "hiddenObjects"; an empty list changes nothing.
void ControlMap2D::HideOldObjects() {
  for (const auto& object : hiddenObjects) SetActive(object, false);
}

}  // namespace VIrizuzu
