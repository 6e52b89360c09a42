/*
 * Supplies the functions that the system object HSystem calls through static pointers, and sets
 * those pointers in InstallComposition. The wake function wires services from the lower floors up
 * to the battle; the start function adds the loading makers and the hooks of single areas on top.
 * What the start function installs depends on runStartUp, the mark of the game's own system
 * object, and on whether it was given a loading driver. The seam report logs which services still
 * answer with their defaults and what the game lacks while they do.
 */
#include "game/startup/CompositionRoot.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdsSetup.h"
#include "game/bank/BankSetup.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/BattleShopServices.h"
#include "game/battle/BattleStoreServices.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/gun/GunShotEffects.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/player/PlayerServices.h"
#include "game/map/MapScreens.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/offers/OffersSetup.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"
#include "game/social/CloudSync.h"
#include "game/social/EventBundleDownloads.h"
#include "game/startup/BattleLoadings.h"
#include "game/startup/StartLoadings.h"
#include "game/startup/WireLowerFloors.h"
#include "game/startup/Wiring.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/store/PaymentNeighbours.h"
#include "game/world/WorldServices.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieProgressSeams.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {
namespace {

// At the system object's wake, before its start-up (the profile's load, the online components) and
// before the rest of the run wakes: every floor's services are in place.
void ComposeWake(HSystem& sys) {
  WireLowerFloors(sys);
  WireShell(sys);
  WireZombies(sys);
  WireBattle(sys);
}

// `loading` may be null: the loading makers are then skipped and the other installs go on. With
// runStartUp false only the auto-play road, the battle HUD and the gun-shot effects are installed.
void ComposeStart(HSystem& sys, LoadingManager* loading) {
  if (loading && sys.runStartUp) {
    InstallStartLoadings(*loading);
    // Kinds that already have a maker keep it, so for a kind both calls know, the one from
    // InstallStartLoadings stays. Swapping the two lines would turn that around.
    InstallBattleLoadings(*loading);
  }
  AutoPlayRoad::AttachTo(sys);
  InstallBattleHud(sys);
  // The game's system object only: the ads and the money screens are set up at boot.
  if (sys.runStartUp) {
    InstallOfferHooks(sys);
    InstallAdHooks(sys);
    // Under the bank's wallet hooks, which hand the sync reminder down to it.
    InstallCloudServices(sys);
    EventBundleDownloads::Install(sys);
    // Has to follow InstallCloudServices, because the wallet hooks pass the sync reminder on to
    // what was installed before them.
    InstallBankHooks(sys);
  }
  InstallGunShotEffects();
}

// Each text names a seam and, in brackets, what is missing while its default answers. Keep the
// bracket in step with the default's behaviour, since the log is where a developer reads it. The
// system object passed in is not used.
void ReportSeamsAtDefault(const HSystem&) {
  // Logs on true and stays silent on false, so a seam that has been wired leaves no line. For
  // example, a true from BattleStoreServices::IsDefault() gives "seam at its default:
  // BattleStoreServices (no store purchases from battles)".
  const auto report = [](bool atDefault, const char* what) {
    if (atDefault) hm::LogInfo(std::string("seam at its default: ") + what);
  };
  report(EntryRegionServices::IsDefault(),
         "EntryRegionServices (regions and requirements from the region manager; no selected mission, shop, bank, glove skins or gun pictures)");
  // This type and the two after it do their own check and word their own message, so no text is
  // passed for them here.
  PlayerServices::ReportIfAtDefault();
  ScreenNeighbours::LogIfDefault();
  ShellServices::LogIfDefault();
  report(LootBoxServices::IsDefault(),
         "LootBoxServices (mods into the profile's inventory only, no rewarded videos or achievements, world-ops scores from the tables, no region mission to finish, no world map to hide under an opening)");
  report(PaymentNeighbours::IsDefault(),
         "PaymentNeighbours (no bank, offer dialogs, shortfall or login-reward dialogs, world-map offer buttons, pocket-of-gold popup, or store sale labels; offer packs recorded straight in the profile)");
  report(BattleDialogSeam::Current().IsDefault(), "BattleDialogSeam (no player revive, crossbow arrows or videos)");
  report(MapScreens::IsDefault(),
         "MapScreens (no quest, achievement, lucky-spin, challenge, bank-tab, offer, PvP-rank, gift-code, AR-guide or item-exchange screen from the world map)");
  // A separate question from LogIfDefault above: this one asks about the set of defaults itself,
  // so the two can give different answers in the same run.
  report(ScreenNeighbours::DefaultsArePlain(),
         "ScreenNeighbours.Defaults (no tutorial, region, loot-box opening, daily-intro, damage-number or 2D-sound answer)");
  report(ShellServices::DefaultsArePlain(),
         "ShellServices.Defaults (no tutorial, battle HUD or daily-task answer)");
  report(ShellTutorialServices::IsDefault(), "ShellTutorialServices (no tutorial clicks from the options or zombie showcase in battle loadings)");
  report(ShellBattleServices::IsDefault(), "ShellBattleServices (no gun bullets or respawn content after the pause, no battle exits)");
  report(ShellWorldServices::IsDefault(), "ShellWorldServices (no effect pool or sound manager for the shell's effects and sounds)");
  report(ShellEventServices::IsDefault(), "ShellEventServices (no live-event download time-outs or gun-trial week to reopen)");
  report(ShellDailyServices::IsDefault(), "ShellDailyServices (no download tips from the start-up requests)");
  report(ShellMapServices::IsDefault(), "ShellMapServices (no world map to hide at the title's save check)");
  ReportLowerFloorSeamsAtDefault();
  WorldServices::ReportIfAtDefault();
  ZombieEventServices::ReportIfAtDefault();
  report(ZombieQuestReports::IsDefault(), "ZombieQuestReports (kills not counted by quests, tasks or achievements)");
  report(ZombieTutorialServices::IsDefault(), "ZombieTutorialServices (no victim kept alive by the first story)");
  report(BattleQuestReports::IsDefault(), "BattleQuestReports (the battle's quest, task and achievement reports dropped)");
  report(BattleEventServices::IsDefault(), "BattleEventServices (no live-event tasks, gifts or gun trial from battles)");
  report(BattleMapServices::IsDefault(), "BattleMapServices (no region, mission or gun offer answers to battles)");
  report(BattlePvPServices::IsDefault(), "BattlePvPServices (no PvP match, players or world-ops answers to battles)");
  report(BattleTutorialServices::IsDefault(), "BattleTutorialServices (no stories or cut-scenes in battles)");
  report(BattleDevServices::IsDefault(), "BattleDevServices (no bot or developer scripts in battles)");
  report(BattleStoreServices::IsDefault(), "BattleStoreServices (no store purchases from battles)");
  report(BattleShopServices::IsDefault(), "BattleShopServices (no mod cells in box openings)");
}

// Without a road the bot waits with both switches off for the developer panel or the tutorial.
std::unique_ptr<AutoPlaySeam> MakeBot() { return std::make_unique<AutoPlay>(); }

}  // namespace

// Only stores function pointers, so no wiring happens during this call. It must run before the
// system object wakes, or the wake finds no composeWake from here to call. A repeat writes the
// same pointers again.
void InstallComposition() {
  HSystem::composeWake = &ComposeWake;
  HSystem::composeStart = &ComposeStart;
  HSystem::composeSeams = &ReportSeamsAtDefault;
  // Each call of the maker builds a new AutoPlay and hands its ownership to the caller through the
  // unique_ptr.
  HSystem::makeBot = &MakeBot;
}

}  // namespace VIrizuzu
