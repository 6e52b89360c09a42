#include "game/shell/screens/ScreenNeighbours.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/world/SoundManager.h"
#include "game/map/RegionManager.h"
#include "game/online/CdnItemRequests.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {
ScreenNeighbours* g_installed = nullptr;
}

ScreenNeighbours& ScreenNeighbours::Current() {
  static ScreenNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void ScreenNeighbours::Install(ScreenNeighbours* neighbours) { g_installed = neighbours; }

void ScreenNeighbours::PlayAudio2D(const std::string& path) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayAudio2D(path);
}

bool ScreenNeighbours::IsDefault() { return g_installed == nullptr; }

std::int32_t ScreenNeighbours::CurRegionId() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().curRegion.RegionId() : 1;
}

std::int32_t ScreenNeighbours::CurMainMission() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().curRegion.storeData().curmainmisson : 0;
}

void ScreenNeighbours::LogIfDefault() {
  if (IsDefault()) hm::LogInfo("seam at its default: ScreenNeighbours (map, tutorial, ads, damage numbers)");
}

bool ScreenNeighbours::TutorialAtGoGunShop() const {
  return TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::GO_GUN_SHOP);
}

bool ScreenNeighbours::TutorialShowsPopup() const { return TutorialManager::IsShowPopup(); }

bool ScreenNeighbours::TutorialBreaksBackKey() const { return TutorialManager::IsBreakBackKey(); }

// Queued pop-ups wait while the highlight marker or a loot box opening is on screen.
bool ScreenNeighbours::HighlightOrLootBoxOpeningActive() const {
  if (GuiManager::IsInstanceValid() && GuiManager::instance()->HighlightShowing()) return true;
  const hm::World* world = hm::World::Current();
  return world && world->FindObjectOfType<LootBoxOpeningUI>() != nullptr;
}

bool ScreenNeighbours::DailyMissionIntroShowing() const { return DailyMissionIntro::isShow; }

void ScreenNeighbours::RequestDownloadSkin(const std::string& spriteName, std::function<void()> done) {
  if (CdnItemRequests* cdn = CdnItemRequests::Current()) cdn->RequestDownloadSkinFromCDN(spriteName, std::move(done), {});
}

}  // namespace VIrizuzu
