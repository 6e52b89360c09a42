// The services through which game/framework, config, profile and online reach the rooms above
// them. Every answer is the one the lower room gave itself before it stopped naming those rooms.
#include "game/startup/WireLowerFloors.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/gun/GunLoader.h"
#include "game/config/registry/ConfigManager.h"
#include "game/daily/StartupRequests.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventQuestManager.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/framework/ProfileView.h"
#include "game/map/MapScreens.h"
#include "game/map/RegionManager.h"
#include "game/map/UnlockItemUI.h"
#include "game/online/BundleUtil.h"
#include "game/online/OnlineBattleServices.h"
#include "game/online/OnlineDailyServices.h"
#include "game/online/OnlineEventServices.h"
#include "game/online/OnlineMapServices.h"
#include "game/online/OnlineShellServices.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileMapServices.h"
#include "game/profile/ProfileQuestReports.h"
#include "game/profile/ProfileTutorialServices.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/quests/QuestBattleReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/startup/Wiring.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

// ---- the profile ----

class EventsForProfile final : public ProfileEventServices {
 public:
  // The five values are matched to EventSaveKeys by position, so their order here must follow that
  // type's own. They are read from EventStatics at each call, so a change there shows in the next
  // answer.
  EventSaveKeys CurrentEventKeys() const override {
    return {EventStatics::currentEventCodeName, EventStatics::currentEventCodeNumer, EventStatics::Form,
            EventStatics::EVENT_BOSS_CHALLENGE, EventStatics::currentMonkeyEventCodeNumer};
  }
  // Builds one entry per row of EventStatics::miniEventInfos, in the same order. Rows that are not
  // running stay in the list with a false flag, so two rows with one active give two entries, one
  // true and one false. No rows give an empty list.
  std::vector<WalletMiniEvent> MiniEvents(HSystem& sys) const override {
    const LazyEventController& core = sys.lazyEventController();
    std::vector<WalletMiniEvent> events;
    for (const MiniEventInfo& info : EventStatics::miniEventInfos) {
      const auto week = static_cast<std::int32_t>(info.week);
      // Only the status Active counts as running; every other status the controller may give
      // becomes false.
      events.push_back({week, static_cast<std::int32_t>(info.form),
                        core.GetMiniEventStatus(week) == LazyEventController::MiniEventStatus::Active});
    }
    return events;
  }
  // Hands out a pointer to the table EventStatics itself holds, or null when none is set. The
  // caller does not own it and should not keep it past a change of that table.
  const std::vector<std::int32_t>* KillZombieTokenDropRate() const override {
    return EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE ? &*EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE : nullptr;
  }
  std::int32_t KillBossToken() const override { return EventStatics::KILL_BOSS_TOKEN; }
  // Answers 0 when no gun-trial screen exists, a value ShowingAWeek() below also takes as no week.
  std::int32_t GunTrialWeek() const override {
    const EventGunTrial* screen = EventGunTrial::Existing();
    return screen ? screen->curEventWeek : 0;
  }
  // Does nothing unless the screen exists and is on a week, so the profile may call it after any
  // score change without asking first.
  void RefreshGunTrialScore() override {
    if (EventGunTrial* screen = ShowingAWeek()) screen->UpdateCurrentScore();
  }
  void RefreshGunTrialData() override {
    if (EventGunTrial* screen = ShowingAWeek()) screen->UpdateData();
  }
  // The controller's pointer is passed on without a check, here and for the zombie table below, so
  // a caller sees an empty one just as the controller gave it.
  std::shared_ptr<ConfigBattle> FrankensteinBattleTable(HSystem& sys) const override {
    return sys.lazyEventController().configBattleFrankenstein();
  }
  std::shared_ptr<ConfigZombie> FrankensteinZombieTable(HSystem& sys) const override {
    return sys.lazyEventController().configZombieFrankenstein();
  }

 private:
  // The one test both refreshes share. A screen on week 3 is returned; a screen on week 0 or
  // below, or no screen at all, gives null and the refresh is skipped.
  static EventGunTrial* ShowingAWeek() {
    EventGunTrial* screen = EventGunTrial::Existing();
    return screen && screen->curEventWeek > 0 ? screen : nullptr;
  }
};

// Each answer goes straight to a static member of TutorialManager, so this seam needs no system
// object and works before one exists.
class TutorialForProfile final : public ProfileTutorialServices {
 public:
  void Init() override { TutorialManager::Init(); }
  void LoadDataTutorial() override { TutorialManager::LoadDataTutorial(); }
  // Read from the flag at every call and not kept here, so a save is judged by the flag's value at
  // that moment.
  bool IsTutorialCanSave() const override { return TutorialManager::isTutorialCanSave; }
  bool IsFirstStoryBeforeGunShop() const override { return TutorialManager::IsFirstStoryBeforeGunShop(); }
  bool ConsumeSkipTutorial() override { return TutorialManager::ConsumeSkipTutorial(); }
};

class MapForProfile final : public ProfileMapServices {
 public:
  // This is the manager's own curActiveRegion, not the id of curRegion, which the mission type
  // below comes from. The two are separate fields, so don't swap one for the other.
  std::int32_t CurActiveRegion(HSystem& sys) const override { return sys.regionManager().curActiveRegion; }
  RegionMissionType CurRegionMissionType(HSystem& sys) const override {
    return sys.regionManager().curRegion.curMissionType;
  }
};

// ---- the online room ----

class EventsForOnline final : public OnlineEventServices {
 public:
  // The count goes with GetZombieEventEquipByIndex below, and the skin pair works the same way.
  // The index is passed on unchecked, so keeping it in range is left to the caller and the
  // controller.
  std::int32_t GetNumberOfZombieEquip(HSystem& sys) const override {
    return sys.lazyEventController().GetNumberOfZombieEquip();
  }
  std::shared_ptr<ConfigLazyEventZombieEquipRecord> GetZombieEventEquipByIndex(HSystem& sys,
                                                                               std::int32_t index) const override {
    return sys.lazyEventController().GetZombieEventEquipByIndex(index);
  }
  std::int32_t GetNumberOfZombieSkin(HSystem& sys) const override {
    return sys.lazyEventController().GetNumberOfZombieSkin();
  }
  std::shared_ptr<ConfigLazyEventZombieSkinRecord> GetZombieEventSkinByIndex(HSystem& sys,
                                                                             std::int32_t index) const override {
    return sys.lazyEventController().GetZombieEventSkinByIndex(index);
  }
  std::shared_ptr<ConfigLazyEventFrankensteinSkin> configFrankensteinSkin(HSystem& sys) const override {
    return sys.lazyEventController().configFrankensteinSkin();
  }
  void UnLoad(HSystem& sys) override { sys.lazyEventController().UnLoad(); }
  void InitAllDataPackage(HSystem& sys) override { sys.lazyEventController().InitAllDataPackage(); }
  // Asks a different question from the registry's isValidEventTime hook in WireRegistry, which
  // calls the controller's test of that name instead. Loaders that need the event's downloaded
  // files must use this one.
  bool isValidEventTimeAndDownloadDone(HSystem& sys) const override {
    return sys.lazyEventController().isValidEventTimeAndDownloadDone();
  }
  // The one call of this class that goes to the event quest manager and not to the lazy event
  // controller.
  void UpdateQuestInfo(HSystem& sys, bool isDataObsolete) override {
    sys.eventQuestManager().UpdateQuestInfo(isDataObsolete);
  }
  bool IsEventDecorForMap() const override { return EventStatics::EVENT_DECOR_FOR_MAP; }
};

class BattleForOnline final : public OnlineBattleServices {
 public:
  std::string GunModelPath(std::string_view animName, std::string_view prefabName) const override {
    return GunLoader::ModelPath(animName, prefabName);
  }
};

class MapForOnline final : public OnlineMapServices {
 public:
  // False when no popup exists, and also when it exists but it or one of its parents is inactive.
  bool IsUnlockItemShowing() const override {
    const UnlockItemUI* unlock = UnlockItemUI::Existing();
    return unlock && unlock->sceneObject()->activeInHierarchy();
  }
  void OpenDailyQuests() override { MapScreens::Current().OpenQuest(MapScreens::kQuestDaily); }
};

class ShellForOnline final : public OnlineShellServices {
 public:
  // Lets a caller find out beforehand whether ShowMessageBox would have a box to show on.
  bool HasMessageBox() const override { return HMessageBox::instance() != nullptr; }
  // Without a box the request is dropped: nothing shows and neither yes nor no is run from here. A
  // caller that waits for an answer has to ask HasMessageBox first. Both callbacks arrive by value
  // and are moved into the box.
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    if (HMessageBox* box = HMessageBox::instance()) box->Show(type, title, caption, std::move(yes), std::move(no));
  }
  void HideMessageBox() override {
    if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  }
};

class DailyForOnline final : public OnlineDailyServices {
 public:
  // The seam belongs to the StartupRequests of the given system. The caller gets a plain pointer
  // to it and must not delete it or use it after that object is gone.
  ShellOnlineSeam* StartupSeam(HSystem& sys) override { return &StartupRequests::Of(sys)->seam(); }
};

// Stateless, so one of each serves every system object of the run.
template <class Service>
Service& One() {
  // Built at the first call for each Service type and kept until the program ends. The pointers
  // given to Install therefore stay valid, and wiring a second time installs the same object
  // again.
  static Service service;
  return service;
}

// Init's bundle step: the mini events', the downloaded texts' and the event's tables, in that order.
void RereadBundleTables(ConfigManager& registry) {
  // All three loaders fill the registry the hook was called with, not ConfigManager::instance(),
  // so a registry made by a test gets its own tables.
  BundleUtil::LoadConfigForMiniEvent(&registry);
  BundleUtil::LoadResourceString(&registry);
  BundleUtil::LoadDefaultConfig(&registry);
}

}  // namespace

// Sets five hooks by plain assignment, so a repeated call replaces them and never stacks. The
// context has further hooks, such as userType and playerLevel, that are not set here.
void WireRegistry(ConfigManager& registry) {
  // The season is read when the hook is called. Capturing its value here would freeze the one in
  // play at wiring time, and the reward tables would miss a later change. The world-ops hook below
  // works alike.
  registry.context.curPvPId = [] { return PvPManager::curPvPId; };
  registry.context.curWorldOpsId = [] { return WorldOpsManager::curWorldOpsId; };
  registry.context.rereadBundleTables = &RereadBundleTables;
  registry.context.isValidEventTime = [] {
    // The validity test must come first: the hooks can be set before the system object wakes, and
    // instance() is dereferenced straight after. Until then the answer is no valid event.
    return HSystem::IsInstanceValid() && HSystem::instance()->lazyEventController().isValidEventTime();
  };
  registry.context.initEventDataPackages = [] {
    // Without a system object this step is skipped and not put off, so a registry set up that
    // early gets no event data from this call.
    if (HSystem::IsInstanceValid()) HSystem::instance()->lazyEventController().InitAllDataPackage();
  };
}

// Installs the quest reports and eight services. Each Install receives the address of a One<>
// static, so nothing has to be freed and repeating the call is harmless.
void WireProfileAndOnline() {
  InstallProfileQuestReports();
  ProfileEventServices::Install(&One<EventsForProfile>());
  ProfileTutorialServices::Install(&One<TutorialForProfile>());
  ProfileMapServices::Install(&One<MapForProfile>());
  OnlineEventServices::Install(&One<EventsForOnline>());
  OnlineBattleServices::Install(&One<BattleForOnline>());
  OnlineMapServices::Install(&One<MapForOnline>());
  OnlineShellServices::Install(&One<ShellForOnline>());
  OnlineDailyServices::Install(&One<DailyForOnline>());
}

// Runs every check without stopping at the first hit, so one call logs the whole list. It looks at
// ConfigManager::instance(), so hooks set on another registry by WireRegistry do not count here.
bool ReportLowerFloorSeamsAtDefault() {
  bool any = false;
  // Writes to the outer flag by reference: two seams at their default give two log lines and a
  // single true at the end.
  const auto report = [&any](bool atDefault, const char* what) {
    if (!atDefault) return;
    any = true;
    hm::LogInfo(std::string("seam at its default: ") + what);
  };
  const RegistryContext& context = ConfigManager::instance().context;
  // The two seasons share one line, logged when either hook is empty; with curPvPId set and
  // curWorldOpsId missing it still appears.
  report(!context.curPvPId || !context.curWorldOpsId, "RegistryContext seasons (no PvP or world-ops reward tables)");
  report(!context.rereadBundleTables, "RegistryContext.rereadBundleTables (Init reads no table again from the bundles)");
  report(!context.isValidEventTime, "RegistryContext.isValidEventTime (no live event for the loot boxes)");
  report(!context.initEventDataPackages, "RegistryContext.initEventDataPackages (Init prepares no event data)");
  // This hook and the six after it are not set by WireRegistry, nor is ProfileView by
  // WireProfileAndOnline. If nothing else sets them, the function returns true even after both
  // have run.
  report(!context.curMissionType, "RegistryContext.curMissionType (every table read as for a normal mission)");
  report(!context.userType, "RegistryContext.userType (the free user's offer and gun-trial tables)");
  report(!context.isAccountAllowCheat, "RegistryContext.isAccountAllowCheat (no developer account)");
  report(!context.playerLevel, "RegistryContext.playerLevel (level-up rows of level 1)");
  report(!context.hasSystem, "RegistryContext.hasSystem (no break marks)");
  report(!context.langUseByCountry, "RegistryContext.langUseByCountry (texts in English)");
  report(!context.isClickPlay, "RegistryContext.isClickPlay (texts in English until Play)");
  // From here on the seams are installed objects and not function hooks, so each is asked through
  // its own IsDefault().
  report(ProfileView::IsDefault(), "ProfileView (the tables read a level-1 free player with nothing owned)");
  report(ProfileQuestReports::IsDefault(), "ProfileQuestReports (the wallet and inventory count no quest or achievement)");
  report(ProfileEventServices::IsDefault(),
         "ProfileEventServices (the profile keys no live event, credits no mini event, refreshes no gun-trial screen)");
  report(ProfileTutorialServices::IsDefault(), "ProfileTutorialServices (no tutorial; saves always allowed)");
  report(ProfileMapServices::IsDefault(), "ProfileMapServices (region 1, main missions)");
  report(OnlineEventServices::IsDefault(), "OnlineEventServices (the bundle loaders see no live event)");
  report(OnlineBattleServices::IsDefault(), "OnlineBattleServices (no built-in gun model found)");
  report(OnlineMapServices::IsDefault(), "OnlineMapServices (a tapped daily-task toast opens nothing)");
  report(OnlineShellServices::IsDefault(), "OnlineShellServices (no no-network message box)");
  report(OnlineDailyServices::IsDefault(), "OnlineDailyServices (no start-up road: no control bundle or downloads)");
  return any;
}

// The system object goes unused because neither half needs one; the parameter keeps the signature
// the other wiring functions share.
void WireLowerFloors(HSystem&) {
  WireRegistry(ConfigManager::instance());
  WireProfileAndOnline();
}

}  // namespace VIrizuzu
