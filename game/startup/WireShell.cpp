// The shell's wiring: the game's answers to what the shell's screens, loadings and state machine ask
// of the rooms above it (the tutorial, the world map and its regions, the battle, the quests, the
// live events, the sounds and the effect pool), put in under every subsystem's layer.
#include "game/startup/Wiring.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/dialogs/BattleExit.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/battle/player/PlayerController.h"
#include "game/daily/StartupRequests.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventStatics.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/pvp/PvPScreens.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/UiZombie3D.h"
#include "game/world/EffectID.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/SoundManager.h"

namespace VIrizuzu {
namespace {

// Keeps no state and looks up the owner of each answer at every call. It can thus be installed
// before the map, the world or the sounds exist, and each method has a fallback or does nothing
// while its owner is missing.
class GameScreenNeighbours final : public ScreenNeighbours {
 public:
  // Falls back to region 1 without a system object, while CurMainMission below falls back to 0.
  std::int32_t CurRegionId() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curRegion.RegionId() : 1;
  }
  std::int32_t CurMainMission() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curRegion.storeData().curmainmisson : 0;
  }

  // True only on the GO_GUN_SHOP step of the FIRSTSTORY story; another step of that story gives
  // false.
  bool TutorialAtGoGunShop() const override {
    return TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::GO_GUN_SHOP);
  }
  bool TutorialShowsPopup() const override { return TutorialManager::IsShowPopup(); }
  bool TutorialBreaksBackKey() const override { return TutorialManager::IsBreakBackKey(); }

  bool DailyMissionIntroShowing() const override { return DailyMissionIntro::isShow; }
  // Queued pop-ups wait while the highlight marker or a loot box opening is on screen.
  bool HighlightOrLootBoxOpeningActive() const override {
    // Validity is tested before instance() is used. A showing highlight settles the answer at once
    // and spares the search through the world below.
    if (GuiManager::IsInstanceValid() && GuiManager::instance()->HighlightShowing()) return true;
    const hm::World* world = hm::World::Current();
    // With no current world there can be no loot box opening, so the answer is false and queued
    // pop-ups may go on.
    return world && world->FindObjectOfType<LootBoxOpeningUI>() != nullptr;
  }

  // The number is simply not drawn when no damage display is up; the caller is not told.
  void ShowDamageNumber(std::int32_t damage, bool crit, hm::Vector3 position) override {
    if (ShowDamageController* numbers = ShowDamageController::Current()) numbers->ShowDamageAt(damage, crit, position);
  }

  void PlayAudio2D(const std::string& path) override {
    if (SoundManager* sounds = SoundManager::Live()) sounds->PlayAudio2D(path);
  }
};

class GameShellServices final : public ShellServices {
 public:
  // The scripted guide's flag, not the story runner: the story steps guide through these same buttons.
  bool IsTutorialPlay() const override { return HTutorialManager::isTutorialPlay; }
  // A flag apart from isTutorialPlay, so a caller that means either tutorial has to ask both, as
  // the region map's NpcTutorialPlays does.
  bool IsActiveTutorial2() const override { return HTutorialManager::isActiveTutorial2; }

  // A failure is only logged, since the method returns nothing; the options screen cannot react to
  // it.
  void ShowBattleHud() override {
    if (!ShowBattleHudScreens()) hm::LogError("options: the battle HUD could not be shown again");
  }

  void CountDailyQuest(std::int32_t questType, std::int32_t amount) override { QuestReports::Daily(questType, amount); }
};

class GameShellTutorialServices final : public ShellTutorialServices {
 public:
  // Calls OnClick on the node component directly and sends no message to the object, so other
  // components on it do not hear the click. An object without such a node is left alone.
  void ClickTutorialNode(hm::SceneObject& object) override {
    if (auto* node = object.GetComponent<INodeUIInteractive>()) node->OnClick();
  }
  bool ShowcaseHasPreview(UiZombie3DController& showcase) override { return showcase.CheckPreview(); }
  // Returns true whatever state the showcase is in after Open(). A caller that wants to know
  // whether there is something to show asks ShowcaseHasPreview first.
  bool OpenShowcase(UiZombie3DController& showcase) override {
    showcase.Open();
    return true;
  }
};

class GameShellBattleServices final : public ShellBattleServices {
 public:
  // Only raises isChangeBulletNum on the gun in hand and computes nothing itself. Each lookup
  // yields null when the one before it did, so a missing system, player, controller or gun ends
  // the chain quietly.
  void RefreshPlayerGunBullets() override {
    HSystem* sys = HSystem::instance();
    hm::SceneObject* player = sys ? sys->playerObject.Get() : nullptr;
    PlayerController* controller = player ? player->GetComponent<PlayerController>() : nullptr;
    if (GunController* gun = controller ? controller->gun.Get() : nullptr) gun->isChangeBulletNum = true;
  }
  void ShowRespawnContent() override {
    // The static flag comes first, so PvPScreens::Respawn() is not asked for its screen at all
    // while the respawn screen is down.
    if (!PVPRespawnUI::isShow) return;
    if (PVPRespawnUI* respawn = PvPScreens::Respawn()) respawn->ShowContent();
  }
  void ExitToEndlessResult() override { BattleExit::ToEndlessResult(); }
  void CancelBattleToMap() override { BattleExit::CancelToMap(); }
};

// The three pool methods return whether a pool was found in the given world. False means nothing
// was done and the caller still has to create or remove the effect itself. The sound methods below
// do nothing without a sound manager.
class GameShellWorldServices final : public ShellWorldServices {
 public:
  // On false, spawned is left untouched. True says only that the pool was asked: spawned then
  // holds whatever SpawnEff returned, so check it before use.
  bool SpawnFromEffectPool(hm::World& world, std::string_view path, hm::SceneObject*& spawned) override {
    EffectPoolManager* pool = world.FindObjectOfType<EffectPoolManager>();
    if (!pool) return false;
    spawned = pool->SpawnEff(path);
    return true;
  }
  bool ReturnToEffectPool(hm::World& world, hm::Transform& effect) override {
    EffectPoolManager* pool = world.FindObjectOfType<EffectPoolManager>();
    if (!pool) return false;
    // The effect is moved under the pool before it is despawned, so it no longer hangs on the
    // object it was playing on.
    effect.SetParent(pool->transform(), true);
    pool->DeSpawnEff(&effect);
    return true;
  }
  // Unlike ReturnToEffectPool, this does not change the parent here: the effect stays where it is
  // attached when the delay starts.
  bool ReturnToEffectPoolAfter(hm::World& world, hm::Transform& effect, float seconds) override {
    EffectPoolManager* pool = world.FindObjectOfType<EffectPoolManager>();
    if (!pool) return false;
    pool->DeSpawnEffByTime(&effect, seconds);
    return true;
  }

  // The number is cast to EffectID without a range check, so callers must pass a value of that
  // enum.
  void PlayEffect(std::int32_t effectId) override {
    if (SoundManager::IsInstanceValid()) SoundManager::instance()->PlayEffect(static_cast<EffectID>(effectId));
  }
  void PauseSoundBack() override {
    if (SoundManager::IsInstanceValid()) SoundManager::instance()->PauseSoundBack();
  }
  void SetEnableSoundBG() override {
    if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  }
};

class GameShellEventServices final : public ShellEventServices {
 public:
  // The five times are matched to DownloadTimes by position. The last is the one
  // SetDownloadExtraSeconds writes, so a new value shows the next time this is called, not in a
  // copy taken earlier.
  DownloadTimes DownloadTimeouts() const override {
    return {EventStatics::preCheckingBMDataStatus, EventStatics::checkingStatusTimeout,
            EventStatics::checkingStatusTimeoutExtra, EventStatics::realDownloadingTimeout,
            EventStatics::checkingStatusTimeoutExtraRealDownloading};
  }
  void SetDownloadExtraSeconds(float seconds) override {
    EventStatics::checkingStatusTimeoutExtraRealDownloading = seconds;
  }
  // Only the screen that started the battle reopens, on the week it played.
  void ReopenGunTrialWeek() override {
    // Needs both an existing screen and its mini event info; otherwise nothing opens. The week
    // comes from the screen's own curEventWeek, which is why no week is passed in.
    if (EventGunTrial* screen = EventGunTrial::Existing(); screen && screen->curminieventinfo())
      screen->ShowEventWeek(screen->curEventWeek);
  }
};

class GameShellDailyServices final : public ShellDailyServices {
 public:
  std::string DownloadTip(HSystem& system, float seconds) override {
    return StartupRequests::Of(system)->GetDescriptionDownloadFake(seconds);
  }
};

class GameShellMapServices final : public ShellMapServices {
 public:
  // Uses the map only if it exists already; with none there is nothing to hide.
  void MapHide() override {
    if (ControlMap2D* map = ControlMap2D::Existing()) map->Hide();
  }
};

}  // namespace

// The services are function statics, so the installed pointers stay valid to the end of the run
// and a repeated call installs the same objects. The first two go in through InstallDefaults, the
// other six through Install.
void WireShellAnswers() {
  static GameScreenNeighbours neighbours;
  static GameShellServices services;
  ScreenNeighbours::InstallDefaults(&neighbours);
  ShellServices::InstallDefaults(&services);
  static GameShellTutorialServices tutorial;
  static GameShellBattleServices battle;
  static GameShellWorldServices world;
  static GameShellEventServices events;
  static GameShellDailyServices daily;
  static GameShellMapServices map;
  ShellTutorialServices::Install(&tutorial);
  ShellBattleServices::Install(&battle);
  ShellWorldServices::Install(&world);
  ShellEventServices::Install(&events);
  ShellDailyServices::Install(&daily);
  ShellMapServices::Install(&map);
}

// The region map's neighbours are added only here, so a test that calls WireShellAnswers alone
// runs without them. The system object itself is not used.
void WireShell(HSystem&) {
  WireShellAnswers();
  WireRegionMap();
}

}  // namespace VIrizuzu
