/*
 * Runs the developer quick-play panel, whose buttons change the profile, the mission choice, ads,
 * language and the auto-play bot. With cheats on, Start puts a layer of mission hooks over the
 * ones HSystem already has and toggles the function list; otherwise it destroys the panel. The
 * layer looks for a panel in the current world each time it is asked for a mission, so the
 * override ends with the panel or the cheat switch, though the layer itself stays. Button methods
 * are bound to message names in Register, and those that need HSystem do nothing to the game
 * without it.
 */
#include "game/online/PlatformServices.h"
#include "game/startup/dev/FastPlay.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Clock.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

HSystem* Sys() { return HSystem::instance(); }

// The panel's override reaches the profile's battle selection through the mission hooks; every
// other hook goes on to the ones installed before.
class FastPlayMissions : public MissionServices {
 public:
  // The services found at installation, not owned here; null means there were none.
  MissionServices* previous = nullptr;
  int32_t FastPlayMissionID() const override {
    // Zero means the panel has no mission to impose, so the question goes on to the earlier hooks.
    const std::int32_t id = FastPlay::CurrentMissionID();
    return id != 0 ? id : Next().FastPlayMissionID();
  }
  std::shared_ptr<ConfigBattle> FrankensteinBattleTable() const override { return Next().FrankensteinBattleTable(); }
  std::shared_ptr<ConfigZombie> FrankensteinZombieTable() const override { return Next().FrankensteinZombieTable(); }
  int32_t CurRegionMissionType() const override { return Next().CurRegionMissionType(); }
  void SetLastHit() override { Next().SetLastHit(); }
  bool HasPlayer() const override { return Next().HasPlayer(); }
  void PlaceZombieTarget(const hm::Vector3& position) override { Next().PlaceZombieTarget(position); }
  void MovePlayer(const hm::Vector3& position) override { Next().MovePlayer(position); }
  void AfterPlayerMoved() override { Next().AfterPlayerMoved(); }
  bool IsConnectingServer() const override { return Next().IsConnectingServer(); }
  std::optional<int64_t> ServerDateTicks() const override { return Next().ServerDateTicks(); }
  double ServerTimeReadAtSeconds() const override { return Next().ServerTimeReadAtSeconds(); }
  int64_t SecondsSinceStartup() const override { return Next().SecondsSinceStartup(); }

 private:
  MissionServices& Next() const {
    // Base-class behaviour stands in when nothing was installed before, so the forwarding methods
    // need no null test.
    static MissionServices defaults;
    return previous ? *previous : defaults;
  }
};

// Lives for the run: other hooks may chain onto it after the panel is gone.
FastPlayMissions& Hooks() {
  static FastPlayMissions hooks;
  return hooks;
}

void InstallHooks(HSystem& sys) {
  FastPlayMissions& hooks = Hooks();
  // Installing twice in a row would make previous point at this same object, and Next would then
  // forward to itself without end.
  if (sys.missionServices == &hooks) return;
  hooks.previous = sys.missionServices;
  sys.missionServices = &hooks;
}

}  // namespace

bool CheatSwitch(bool developerBuild, const char* setting) {
  // Only the exact text 1 in a developer build turns the switch on; "true", "01" or a null setting
  // gives false.
  return developerBuild && setting && std::string_view(setting) == "1";
}

// A number typed into the input label wins over misID. "12" gives 12, while "0", "12a" or a number
// too large for 32 bits falls back to misID.
std::int32_t FastPlay::missionID() const {
  if (const hm::UILabel* input = lbInput.Get(); input && input->text() != "0") {
    const std::string& text = input->text();
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end pointer is compared as well to refuse trailing text.
    if (ec == std::errc{} && end == text.data() + text.size() && value != 0) return value;
  }
  return misID;
}

// An unbound checkbox counts as not ticked.
bool FastPlay::isGunTrial() const { return cbTrial && cbTrial->value(); }
bool FastPlay::isCheatAchievement() const { return cbAchievement && cbAchievement->value(); }

std::int32_t FastPlay::CurrentMissionID() {
  const HSystem* sys = Sys();
  // Tested on each call, so clearing isUseCheat ends the override even though the hooks remain
  // installed.
  if (!sys || !sys->isUseCheat) return 0;
  hm::World* world = hm::World::Current();
  const FastPlay* panel = world ? world->FindObjectOfType<FastPlay>() : nullptr;
  return panel ? panel->missionID() : 0;
}

void FastPlay::Start() {
  HSystem* sys = Sys();
  if (sys && sys->isUseCheat) {
    InstallHooks(*sys);
    // This is a toggle, so the function list opens in the state opposite to the one it was loaded
    // with. The call also fills the information labels.
    ShowHide();
    return;
  }
  // Reached with cheats off and also when there is no HSystem.
  if (hm::SceneObject* panel = goFastPlay.Get()) world()->Destroy(panel);
}

void FastPlay::ShowHide() {
  if (hm::SceneObject* functions = goFunctions.Get()) {
    functions->SetActive(!functions->activeSelf());
    // activeSelf is read again after the change, so the caption names what the next press will do.
    SetText(lbShowHide, functions->activeSelf() ? "Hide Cheats" : "Show Cheats");
  }
  FillInfo();
}

void FastPlay::FillInfo() {
  const HSystem* sys = Sys();
  if (!sys) return;
  if (hm::UILabel* label = starterPackType.Get()) {
    std::string text = label->text();
    for (const auto& [key, value] : sys->userData.abTestingInfo) text += "\n" + key + ":" + value;
    text += "\nBUILD INFO" + BuildInfo::Instance().ToString("");
    label->SetText(text);
  }
  SetText(lbInfoStat, "INFO STAT\nSession count: " + std::to_string(sys->playingSession) +
                          "\nTotal time played : " + std::to_string(sys->playingTimeInMin) + " min" +
                          "\nPurchase count : " + std::to_string(sys->purchasedCount) +
                          "\nTotal purchase value : " + std::to_string(sys->userData.purchasedmoney) + " usd");
}

namespace {

void ResetOffers(HSystem& sys, std::int32_t type) {
  DataNetworkTransfer::UserData& u = sys.userData;
  const auto starters = ConfigManager::instance().configRecommend_Starter();
  // Without the starter table the current promo becomes -1.
  u.setCurPromo(starters ? starters->GetFirstPromoIDByUserType(type) : -1);
  u.setCurPromoRepeat(0);
  u.boughtPromoPack.clear();
  u.boughtRecommendPack.clear();
  u.ignoredRecommendPack.clear();
  // One clock reading serves both fields, so the open and wait times start out equal.
  const std::int64_t now = hm::Clock::LocalTicks();
  u.lastTimeOpenPromoPack = now;
  u.lastTimeWaitPromoPack = now;
  // For type 0, the one SetUserType passes, no promo pack is marked as showing.
  u.isShowingPromoPack = type > 0;
  u.isShowingPromoPackIntro = false;
  u.purchasedmoney = 0;
  u.boughtMoneyCount.clear();
}

// Back to the first two guns of the weapon table, at the default level and ammunition.
void ResetGear(HSystem& sys) {
  DataNetworkTransfer::UserData& u = sys.userData;
  // The maps are emptied first because insert_or_assign replaces only equal keys; guns beyond the
  // first two would otherwise stay.
  u.inventory.clear();
  u.unlockinventory.clear();
  u.ammoInventory.clear();
  u.equipedItems.clear();
  if (const auto guns = ConfigManager::instance().configItem()) {
    const auto& rows = guns->GetAllConfig();
    // The limit counts table rows, not guns granted: an empty row among the first two is skipped
    // and the third does not take its place.
    for (std::size_t i = 0; i < rows.size() && i < 2; ++i) {
      if (!rows[i]) continue;
      u.inventory.insert_or_assign(rows[i]->idItem, DataPlayerDefault::Default_LevelGun);
      // Records the player's present level, so SetUserType has to set u.level before it calls this
      // function.
      u.unlockinventory.insert_or_assign(rows[i]->idItem, u.level);
      u.ammoInventory.insert_or_assign(rows[i]->idItem, DataPlayerDefault::Default_Ammo);
    }
  }
  // The value 1 is fixed here and not taken from the rows above, so a change to the table's first
  // ids has to be matched by hand.
  u.equipedItems.insert_or_assign(DataPlayerDefault::Default_SlotEqui1, 1);
  u.equipedItems.insert_or_assign(DataPlayerDefault::Default_SlotEqui2, -1);
  u.gunSkinData = HSystem::InitDefaultGunSkin();
}

void ResetBoosts(HSystem& sys) {
  // All four counts are zeroed in the profile before the second loop tells the tracker and the
  // monitor, so any code those calls reach finds the new counts.
  for (const BoostItems boost : {BoostItems::NoLimitBullet, BoostItems::NeverReload, BoostItems::DoubleGold,
                                 BoostItems::NeverRepair}) {
    sys.userData.inventoryBoostItem.insert_or_assign(static_cast<std::int32_t>(boost), 0);
  }
  for (const BoostItems boost : {BoostItems::NeverRepair, BoostItems::DoubleGold, BoostItems::NeverReload,
                                 BoostItems::NoLimitBullet}) {
    sys.SetValueBoostItemToTracker(boost, "D4", 0);
    sys.BoostMonitor_Remove(boost, "FastPlay");
  }
}

}  // namespace

// Puts the profile back to a starting state for user type 0 at level 4. The order matters: level
// and type come first because the resets build on them, the starter tables are reloaded next, and
// DoPreApplicationQuit runs last, on the finished profile.
void FastPlay::SetUserType() {
  HSystem* sys = Sys();
  hm::UILabel* label = lbUserType.Get();
  // The label is a precondition too: without it nothing is reset.
  if (!label || !sys) return;
  label->SetText("0");
  const std::int32_t type = 0;
  DataNetworkTransfer::UserData& u = sys->userData;
  u.level = 4;
  u.levelQuestMission = 4;
  sys->ChangeUserType(u.userType, type);
  ResetOffers(*sys, type);
  ResetGear(*sys);
  ResetBoosts(*sys);
  // The starter packs are chosen by user type: their tables are read again for the new one.
  ConfigManager& tables = ConfigManager::instance();
  tables.UnloadStarterPackConfig();
  tables.Init();
  // Raised before the next call so that the call already sees the resources marked as changed.
  sys->isGameResourceChanged = true;
  sys->DoPreApplicationQuit();
}

void FastPlay::StartSniper(const char* battleId) {
  const HSystem* sys = Sys();
  if (!sys) return;
  const auto& missions = sys->userData.dicMission;
  // Takes the key of the last mission entry. An empty map has no last entry for std::prev to step
  // back to, so it gives 0.
  const std::int32_t position = missions.empty() ? 0 : std::prev(missions.end())->first;
  // This is how the battle id takes effect: missionID reads the label back when the mission hooks
  // are asked. It must therefore be written before BattleSniper runs.
  if (hm::UILabel* input = lbInput.Get()) input->SetText(battleId);
  ShellServices::Current().BattleSniper(position);
}

void FastPlay::ResetAchievement() {
  if (const GamesServiceManager* games = GamesServiceManager::instance()) games->ResetAchievements();
}

void FastPlay::ResetRecommendDays() { ShellServices::Current().ResetAdsNewDay(); }

void FastPlay::RequestInterstitialAds() {
  isAutoShowInterstitialAds = !isAutoShowInterstitialAds;
  // Only switching on asks for an ad; the press that switches off just clears the flag.
  if (isAutoShowInterstitialAds) ShellServices::Current().ShowStaticInterstitialAd("");
}

// Without the mediation network the ad manager's show-all does nothing.
void FastPlay::ShowAllAdsNetWork() {
  ShellServices& services = ShellServices::Current();
  if (services.UsesMediationNetwork()) services.ShowMediationInterstitial("a");
}

void FastPlay::ShowUserABType() {
  if (hm::UILabel* label = userABType.Get()) {
    const HSystem* sys = HSystem::instance();
    // Without HSystem the label shows the number of ABTestingType::NONE.
    const ABTestingType type = sys ? sys->userData.abTestingManager.allTestingAB[0] : ABTestingType::NONE;
    label->SetText("UserABType [ " + std::to_string(static_cast<std::int32_t>(type)) + " ]; NRUType[]");
  }
}

// Groups equal payments, one line per amount. Amounts are in hundredths and to_string prints six
// decimals, so 500, 100, 500 gives "5.000000$ X 2" and then "1.000000$ X 1".
std::string FastPlay::GetPaymentLog() const {
  const HSystem* sys = Sys();
  if (!sys) return {};
  std::vector<std::pair<std::int32_t, std::int32_t>> counts;  // amount, times (first occurrence order)
  for (const std::int32_t amount : sys->userData.boughtMoneyCount) {
    // A linear search over a vector keeps the order in which amounts first appear; a std::map
    // would sort them.
    auto it = std::find_if(counts.begin(), counts.end(), [amount](const auto& c) { return c.first == amount; });
    if (it == counts.end()) counts.emplace_back(amount, 1);
    else ++it->second;
  }
  std::string log;
  for (const auto& [amount, times] : counts) {
    log += std::to_string(static_cast<float>(amount) / 100.0f) + "$ X " + std::to_string(times) + "\n";
  }
  return log;
}

void FastPlay::ShowPaymentHistory() {
  isShowPay = !isShowPay;
  if (hm::UILabel* label = lbPaymentHistory.Get()) {
    label->sceneObject()->SetActive(isShowPay);
    // Rebuilt each time the label opens, so payments made while it was hidden are included.
    if (isShowPay) label->SetText(GetPaymentLog());
  }
}

// Cycles through 1 to 14: 13 gives 14, and 14 goes back to 1.
std::int32_t FastPlay::NextLanguage(std::int32_t lang) { return lang + 1 > 14 ? 1 : lang + 1; }

void FastPlay::ChangeLanguage() {
  HSystem* sys = Sys();
  if (!sys) return;
  sys->ChangeLang(NextLanguage(sys->langUseByCountry()));
  // Has to follow ChangeLang, so that the labels are refreshed under the new language.
  sys->RefreshAllLabelInGuiManager();
}

void FastPlay::ResetCasinoGoldCost() {
  HSystem* sys = Sys();
  if (!sys) return;
  sys->userData.playGoldSpinTime = 0;
  // Set before SaveGame so that the save runs with the change already marked.
  sys->isGameResourceChanged = true;
  sys->SaveGame();
}

void FastPlay::ClearAllData() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  // Empties the whole current store, not just entries of this panel, and Save then commits it. The
  // profile HSystem holds in memory is not touched here.
  prefs.DeleteAll();
  prefs.Save();
}

// Pages through the loading tips, one per press, and closes after the last. With three tips and
// curLoadingTip at -1, four presses take the index to 0, 1, 2 and back to -1.
void FastPlay::ShowLoadingTip() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Set in any game state; only the paging below is limited to the map.
  sys->isClickPlay = true;
  if (sys->gameCurState() != GameState::GAME_STATE_MAP) return;
  LoadingManager* loading = LoadingManager::Existing();
  hm::SceneObject* holder = loading ? loading->goTip.Get() : nullptr;
  if (!holder) return;
  const auto tips = static_cast<std::int32_t>(holder->transform()->childCount());
  const auto tip = [holder](std::int32_t i) { return holder->transform()->GetChild(static_cast<std::size_t>(i)); };
  // At -1 no tip is open, and an index past the children has no object to hide, so both are left
  // out.
  if (curLoadingTip >= 0 && curLoadingTip < tips) tip(curLoadingTip)->sceneObject()->SetActive(false);
  ++curLoadingTip;
  TransitionManager* transition = TransitionManager::instance();
  hm::UISprite* fade = transition ? transition->fadingTexture.Get() : nullptr;
  hm::SceneObject* camera = loading->loadingCamera.Get();
  // False once the index passes the last tip, and also at once when the holder has no children.
  const bool showing = curLoadingTip < tips;
  if (camera) camera->SetActive(showing);
  holder->SetActive(showing);
  if (showing) {
    tip(curLoadingTip)->sceneObject()->SetActive(true);
    // The fade sprite is opaque black while a tip shows and fully transparent after the last one.
    if (fade) fade->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  } else {
    if (fade) fade->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // Makes the next press begin again at the first tip.
    curLoadingTip = -1;
  }
}

void FastPlay::ResetFriendInvite() {
  HSystem* sys = Sys();
  if (!sys) return;
  // friendlist may be null, yet the pending invitations below are cleared and saved either way.
  if (sys->userData.friendlist) sys->userData.friendlist->strInvitedList.clear();
  sys->listToInviteByUniqueId.clear();
  sys->SaveGameLocal(false);
}

void FastPlay::RankUp() {
  // Adds 2 to the XP value through its setter; no level is written here.
  if (HSystem* sys = Sys()) sys->XP(sys->XP() + 2);
}

// The message binding carries no argument, so this overload supplies the present clock value.
void FastPlay::CheatTimeFreeChest() { CheatTimeFreeChest(HUtil::GetNumberOfSecondsFromMilestone()); }

void FastPlay::CheatTimeFreeChest(std::int64_t lootBoxClock) {
  HSystem* sys = Sys();
  if (!sys) return;
  for (auto& [slot, times] : sys->userData.LootBoxSlots_NextFreeTime) {
    (void)slot;
    // Caps each wait at 300 past the clock and never moves a slot later. With a clock of 1000,
    // 1301 becomes 1300, while 1300 and anything earlier stay as they are.
    if (times.second - lootBoxClock >= 301) times.second = lootBoxClock + 300;
  }
}

void FastPlay::AutoPlayClick() {
  HSystem* sys = Sys();
  // Null without HSystem or with another kind of auto-player; the click then changes nothing.
  auto* bot = sys ? dynamic_cast<AutoPlay*>(&sys->autoPlay()) : nullptr;
  if (!bot) return;
  bot->isAutoProcessMission = !bot->isAutoProcessMission;
  // Copied rather than toggled, so a battle flag switched separately through ToggleBotBattle falls
  // back into step with the mission flag.
  bot->isAutoPlayBattle = bot->isAutoProcessMission;
  if (!bot->isAutoProcessMission) {
    SetText(lbAutoPlayStatus, "OFF");
    return;
  }
  SetText(lbAutoPlayStatus, "ON");
  // Both flags are already set here, so the bot's check runs with auto-play on.
  bot->CheckNewAction();
  // Flips the function list, which closes it if it was open; switching the bot off returns earlier
  // and leaves the list alone.
  ShowHide();
}

void FastPlay::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The fallback mission, used when the input label holds no usable number.
  misID = props.value("misID", misID);
  hm::ReadRef(props, "goFastPlay", ctx, goFastPlay);
  hm::ReadRef(props, "goFunctions", ctx, goFunctions);
  hm::ReadRef(props, "lbShowHide", ctx, lbShowHide);
  hm::ReadRef(props, "lbInput", ctx, lbInput);
  hm::ReadRef(props, "cbTrial", ctx, cbTrial);
  hm::ReadRef(props, "cbAchievement", ctx, cbAchievement);
  hm::ReadRef(props, "lbUserType", ctx, lbUserType);
  hm::ReadRef(props, "lbPaymentHistory", ctx, lbPaymentHistory);
  hm::ReadRef(props, "userABType", ctx, userABType);
  hm::ReadRef(props, "starterPackType", ctx, starterPackType);
  hm::ReadRef(props, "lbAutoPlayStatus", ctx, lbAutoPlayStatus);
  hm::ReadRef(props, "lbInfoStat", ctx, lbInfoStat);
}

void FastPlay::Register() {
  hm::ComponentRegistry::Register<FastPlay>("FastPlay");
  using M = hm::Messages<FastPlay>;
  // Handlers are bound by text, so renaming a method leaves its message name as it was and the
  // string has to be changed separately if both should match.
  M::On("ShowHide", &FastPlay::ShowHide);
  M::On("SetUserType", &FastPlay::SetUserType);
  M::On("ShowPaymentHistory", &FastPlay::ShowPaymentHistory);
  M::On("ChangeLanguage", &FastPlay::ChangeLanguage);
  M::On("ResetCasinoGoldCost", &FastPlay::ResetCasinoGoldCost);
  M::On("ClearAllData", &FastPlay::ClearAllData);
  M::On("RankUp", &FastPlay::RankUp);
  // The method is overloaded, so the cast is needed to pick the version without arguments.
  M::On("CheatTimeFreeChest", static_cast<void (FastPlay::*)()>(&FastPlay::CheatTimeFreeChest));
  M::On("AutoPlayClick", &FastPlay::AutoPlayClick);
  M::On("ShowLoadingTip", &FastPlay::ShowLoadingTip);
  M::On("ResetFriendInvite", &FastPlay::ResetFriendInvite);
  M::On("SniperMap", &FastPlay::SniperMap);
  M::On("SniperMap2", &FastPlay::SniperMap2);
  M::On("ResetAchievement", &FastPlay::ResetAchievement);
  M::On("ResetRecommendDays", &FastPlay::ResetRecommendDays);
  M::On("RequestInterstitialAds", &FastPlay::RequestInterstitialAds);
  M::On("ShowAllAdsNetWork", &FastPlay::ShowAllAdsNetWork);
  M::On("ShowUserABType", &FastPlay::ShowUserABType);
}

}  // namespace VIrizuzu
