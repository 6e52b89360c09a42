// The developer panel's override and switches, the log overlay, the fish-eye pulse and the dummy
// target paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ScreenFixture.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/DevScripts.h"
#include "game/startup/dev/FastPlay.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/ShellServices.h"
#include "support/TempDir.h"

namespace VIrizuzu::test {
namespace {

// The fixture adds nothing of its own to ScreenFixture. The separate name groups these tests and
// serves as the base of BoxLogsTest.
class DevToolsTest : public ScreenFixture {};

// Both conditions must hold: the developer flag, and a setting that is exactly "1". A null setting
// is a legal input and means off, so the function has to test the pointer before it compares text.
TEST(CheatSwitch, OnlyADeveloperBuildWithTheSettingOn) {
  EXPECT_FALSE(CheatSwitch(false, "1")) << "a release build never turns cheats on";
  EXPECT_FALSE(CheatSwitch(false, nullptr));
  EXPECT_FALSE(CheatSwitch(true, nullptr)) << "off by default";
  EXPECT_FALSE(CheatSwitch(true, "0"));
  EXPECT_FALSE(CheatSwitch(true, "yes"));
  EXPECT_TRUE(CheatSwitch(true, "1"));
}

// misID is the fallback and the typed label the override. The panel must also work with no label
// assigned, so the first check runs before lbInput is set.
TEST_F(DevToolsTest, TypedMissionIdOverridesOnlyWhenItIsANonZeroNumber) {
  auto* panel = harness.Create("FastPlay")->AddComponent<FastPlay>();
  panel->misID = 42;
  EXPECT_EQ(panel->missionID(), 42) << "no input label";
  panel->lbInput = harness.Create("Input")->AddComponent<hm::UILabel>();
  // "7x" is the telling case: a parser that stopped at the first non-digit would return 7 here.
  // The whole text has to be a number, and zero counts as no override.
  for (const char* typed : {"0", "", "abc", "7x"}) {
    panel->lbInput->SetText(typed);
    EXPECT_EQ(panel->missionID(), 42) << '"' << typed << '"';
  }
  panel->lbInput->SetText("6");
  EXPECT_EQ(panel->missionID(), 6);
  EXPECT_FALSE(panel->isGunTrial());
}

TEST_F(DevToolsTest, WithoutTheCheatSwitchThePanelRemovesItselfAndOverridesNothing) {
  hm::SceneObject* root = harness.Create("FastPlay");
  auto* panel = root->AddComponent<FastPlay>();
  panel->goFastPlay = root;
  panel->lbInput = harness.Create("Input", root->transform())->AddComponent<hm::UILabel>();
  panel->lbInput->SetText("6");
  // Read before any frame has run, with "6" already typed: the static accessor must answer 0
  // because cheats are off, not because the panel has gone.
  EXPECT_EQ(FastPlay::CurrentMissionID(), 0);
  // The Ref turns false once its object is destroyed, so it can still be tested after the steps,
  // when the raw root pointer may no longer be used.
  hm::Ref<hm::SceneObject> alive(root);
  harness.Step(2);
  EXPECT_FALSE(alive);
}

TEST_F(DevToolsTest, WithTheCheatSwitchTheOverrideReachesTheMissionHooks) {
  // Set before the first frame, since without it the panel would remove its object as in the test
  // above.
  system->isUseCheat = true;
  hm::SceneObject* root = harness.Create("FastPlay");
  auto* panel = root->AddComponent<FastPlay>();
  panel->goFastPlay = root;
  panel->lbInput = harness.Create("Input", root->transform())->AddComponent<hm::UILabel>();
  panel->lbInput->SetText("6");
  harness.Step(2);
  // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(system->missionServices, nullptr);
  EXPECT_EQ(system->missionServices->FastPlayMissionID(), 6);
  // No frame is stepped between typing and asking, so the hook has to read the label at each call
  // instead of keeping the 6 it returned before.
  panel->lbInput->SetText("0");
  EXPECT_EQ(system->missionServices->FastPlayMissionID(), 0);
  // Detached by hand, so the system keeps no pointer to these hooks while the fixture is torn
  // down.
  system->missionServices = nullptr;
}

// A fresh user of type 0: offers, gear and the four boosts reset, then the run ends with a save.
TEST_F(DevToolsTest, SetUserTypeResetsOffersGearAndBoostsThenQuitsWithSave) {
  system->_gamecurstate = GameState::GAME_STATE_MAP;
  auto* panel = harness.Create("FastPlay")->AddComponent<FastPlay>();
  panel->lbUserType = harness.Create("UserType")->AddComponent<hm::UILabel>();
  auto& u = system->userData;
  // The fields seeded from here on hold something other than their reset values, so a reset that
  // skipped one of them would show up below.
  u.userType = 2;
  u.boughtPromoPack = {3, 4};
  u.boughtRecommendPack[1][2] = {3};
  u.ignoredRecommendPack[1][2] = {4};
  u.purchasedmoney = 9.99f;
  u.isShowingPromoPackIntro = true;
  // The inventory must be rebuilt and not merged: an entry for item 17 left beside the two
  // starting guns would make the size three.
  u.inventory.insert_or_assign(17, 3);
  u.ammoInventory.insert_or_assign(17, 400);
  u.inventoryBoostItem.insert_or_assign(static_cast<int32_t>(BoostItems::NeverReload), 4);
  // The control value. This boost lies outside the group being reset, so its 2 has to survive
  // while NeverReload drops from 4 to 0.
  u.inventoryBoostItem.insert_or_assign(static_cast<int32_t>(BoostItems::DoubleXP), 2);
  panel->SetUserType();

  EXPECT_EQ(panel->lbUserType->text(), "0");
  EXPECT_EQ(u.userType, 0);
  EXPECT_EQ(u.level, 4);
  EXPECT_TRUE(u.boughtPromoPack.empty());
  EXPECT_TRUE(u.boughtRecommendPack.empty());
  EXPECT_TRUE(u.ignoredRecommendPack.empty());
  EXPECT_EQ(u.purchasedmoney, 0.0f);
  EXPECT_FALSE(u.isShowingPromoPack) << "type 0 is shown no promotion";
  EXPECT_FALSE(u.isShowingPromoPackIntro);
  EXPECT_EQ(u.curPromoRepeat(), 0);
  const auto guns = ConfigManager::instance().configItem();
  // Guards the loop below, which indexes the first two table rows without a further check.
  ASSERT_TRUE(guns && guns->GetAllConfig().size() >= 2);
  EXPECT_EQ(u.inventory.size(), 2u) << "the table's first two guns only";
  for (std::size_t i = 0; i < 2; ++i) {
    const int32_t id = guns->GetAllConfig()[i]->idItem;
    // find yields a pointer that is null for a missing key, so it is asserted before the
    // dereference that follows.
    ASSERT_NE(u.ammoInventory.find(id), nullptr);
    EXPECT_EQ(*u.ammoInventory.find(id), DataPlayerDefault::Default_Ammo);
    EXPECT_EQ(*u.unlockinventory.find(id), 4);
  }
  EXPECT_EQ(*u.inventoryBoostItem.find(static_cast<int32_t>(BoostItems::NeverReload)), 0);
  EXPECT_EQ(*u.inventoryBoostItem.find(static_cast<int32_t>(BoostItems::DoubleXP)), 2) << "not one of the four";
  EXPECT_EQ(*u.equipedItems.find(DataPlayerDefault::Default_SlotEqui1), 1);
  // Quitting is only a request recorded on the world, which is why the test can carry on and read
  // it.
  EXPECT_TRUE(harness.world().quitRequested());
}

// The shortcuts that reach other subsystems go through the shell's services.
TEST_F(DevToolsTest, SniperAdsAndAchievementButtonsReachTheirServices) {
  // Records what the panel asks of the shell, so each button can be checked by the call it causes
  // and not by a real battle or advertisement.
  struct Recorder : ShellServices {
    void BattleSniper(std::int32_t position) override { sniper.push_back(position); }
    void ResetAdsNewDay() override { ++newDays; }
    void ShowStaticInterstitialAd(const std::string&) override { ++interstitials; }
    bool UsesMediationNetwork() const override { return true; }
    void ShowMediationInterstitial(const std::string& tag) override { tags.push_back(tag); }
    std::vector<std::int32_t> sniper;
    std::vector<std::string> tags;
    int newDays = 0, interstitials = 0;
  } services;
  // Install is given the address of a local, so the recorder has to outlive every use of it. The
  // matching Install(nullptr) at the end of the test detaches it before it goes out of scope.
  ShellServices::Install(&services);
  auto* panel = harness.Create("FastPlay")->AddComponent<FastPlay>();
  panel->lbInput = harness.Create("Input")->AddComponent<hm::UILabel>();
  panel->userABType = harness.Create("AB")->AddComponent<hm::UILabel>();
  panel->SniperMap();
  // The missions are added after SniperMap, which covers the case without one. Key 4 goes in
  // before key 2, so the 2 recorded for SniperMap2 cannot be the highest key.
  system->userData.dicMission.insert_or_assign(4, MisssionInfo{});
  system->userData.dicMission.insert_or_assign(2, MisssionInfo{});
  panel->SniperMap2();
  EXPECT_EQ(services.sniper, (std::vector<std::int32_t>{0, 2})) << "the last mission's position, 0 without one";
  EXPECT_EQ(panel->missionID(), 7);
  panel->ResetAchievement();
  panel->ResetRecommendDays();
  // Pressed twice on purpose: the first press turns the toggle on and shows an advertisement, the
  // second turns it off and must show none.
  panel->RequestInterstitialAds();
  panel->RequestInterstitialAds();
  panel->ShowAllAdsNetWork();
  system->userData.abTestingManager.allTestingAB[0] = ABTestingType::B;
  panel->ShowUserABType();
  // One call over the whole run, although two reset buttons were pressed.
  EXPECT_EQ(services.newDays, 1);
  EXPECT_EQ(services.interstitials, 1) << "only when the toggle turns on";
  EXPECT_EQ(services.tags, std::vector<std::string>{"a"});
  EXPECT_EQ(panel->userABType->text(), "UserABType [ 3 ]; NRUType[]");
  ShellServices::Install(nullptr);
}

// Without the unattended road the panel's button still finds the bot: on, it takes the map's next
// step 1.5 s later (the first mission's mark); off, it stays still.
TEST_F(DevToolsTest, TheAutoPlayButtonSwitchesTheBotWithoutARoad) {
  auto* panel = harness.Create("FastPlay")->AddComponent<FastPlay>();
  panel->lbAutoPlayStatus = harness.Create("Status")->AddComponent<hm::UILabel>();
  // Current and next state are both the map, so no state change is pending while the bot waits.
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
  system->userData.dicMission.clear();
  // The premise of the test: with no factory installed, the click itself has to lead to a working
  // bot.
  ASSERT_FALSE(system->autoPlayFactory);

  panel->AutoPlayClick();
  // autoPlay() hands back a more general type, and the cast gives null if some other
  // implementation is in place.
  auto* bot = dynamic_cast<AutoPlay*>(&system->autoPlay());
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(bot->isAutoProcessMission && bot->isAutoPlayBattle);
  EXPECT_EQ(panel->lbAutoPlayStatus->text(), "ON");
  // The counts fit a frame of 1/60 s: 60 steps make 1 s, short of the wait, and the 40 further on
  // make about 1.67 s, past it.
  harness.Step(60);
  EXPECT_TRUE(system->userData.dicMission.empty()) << "the step waits 1.5 s";
  harness.Step(40);
  EXPECT_FALSE(system->userData.dicMission.empty()) << "the bot reached for the first mission";

  panel->AutoPlayClick();
  // Negating the "or" demands that both flags are off. The bot pointer from the first click is
  // still used, so switching off changes the flags and keeps the object.
  EXPECT_FALSE(bot->isAutoProcessMission || bot->isAutoPlayBattle);
  EXPECT_EQ(panel->lbAutoPlayStatus->text(), "OFF");
}

// The languages count from 1, so the wrap goes to 1 and not to 0. A value already past the end,
// 15, also returns to 1 instead of climbing further.
TEST(FastPlayLanguage, CycleRunsOneToFourteen) {
  EXPECT_EQ(FastPlay::NextLanguage(1), 2);
  EXPECT_EQ(FastPlay::NextLanguage(14), 1);
  EXPECT_EQ(FastPlay::NextLanguage(15), 1);
}

// Now is passed in as 1000, so no clock is involved. The slot due at 1301 has 301 s left and is
// pulled in to 1300; the one with exactly 300 s left is already at the limit and stays.
TEST_F(DevToolsTest, LootBoxWaitsAreCutToFiveMinutes) {
  system->userData.LootBoxSlots_NextFreeTime[1] = {0, 1000 + 301};
  system->userData.LootBoxSlots_NextFreeTime[2] = {0, 1000 + 300};
  hm::SceneObject* root = harness.Create("FastPlay");
  // The object is inactive before the component is added and no frame is stepped, so the result
  // comes from the direct call alone.
  root->SetActive(false);
  root->AddComponent<FastPlay>()->CheatTimeFreeChest(1000);
  EXPECT_EQ(system->userData.LootBoxSlots_NextFreeTime[1].second, 1300);
  EXPECT_EQ(system->userData.LootBoxSlots_NextFreeTime[2].second, 1300);
}

// Points the data directory at a temporary folder for the length of a test, so the log file is
// written there and not among real user data.
class BoxLogsTest : public DevToolsTest {
 protected:
  BoxLogsTest() {
    // Redirected before the overlay is created, so it cannot pick up the real directory.
    hm::AppPaths::Configure(dir.Path(), hm::AppPaths::contentDir());
    logs = harness.Create("BoxLogs")->AddComponent<BoxLogs>();
  }
  // The destructor body runs before the members are destroyed, so the old directory is back in
  // force before the temporary one is dropped.
  ~BoxLogsTest() override { hm::AppPaths::Configure(previous_, hm::AppPaths::contentDir()); }
  std::filesystem::path File() const { return dir.Path() / BoxLogs::kFile; }
  // A file that does not exist reads as an empty string, so a search in the result then fails as
  // an ordinary expectation.
  std::string Read() const {
    std::ifstream in(File());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Default member initialisers run before the constructor body, so this captures the directory
  // while it is still the original one.
  std::filesystem::path previous_ = hm::AppPaths::dataDir();
  hm::test::TempDir dir;
  BoxLogs* logs = nullptr;
};

TEST_F(BoxLogsTest, WarningsAreDroppedLogsKeptNewestFirstAndAnErrorWritesTheFile) {
  // The warning goes in first and must leave no trace, neither in the text nor as a gap between
  // the two kept entries.
  logs->HandleLog("careful", "", BoxLogs::LogType::Warning);
  logs->HandleLog("one", "a", BoxLogs::LogType::Log);
  logs->HandleLog("two", "b", BoxLogs::LogType::Log);
  // The engine's own lines reach the overlay too; only these entries' order matters here.
  EXPECT_EQ(logs->strConsoleLogs().rfind("--> two( b )\n--> one( a )\n", 0), 0u);
  EXPECT_EQ(logs->strConsoleLogs().find("careful"), std::string::npos);
  // A frame has to pass before the check, because writing could otherwise still be pending and the
  // missing file would prove nothing.
  harness.Step();
  EXPECT_FALSE(std::filesystem::exists(File())) << "a plain message is not written";
  logs->HandleLog("broke", "", BoxLogs::LogType::Error);
  harness.Step();
  // An entry reads as arrow, message, then the detail in brackets; with an empty detail the two
  // padding spaces remain.
  EXPECT_NE(Read().find("--> broke(  )\n"), std::string::npos);
  // The error writes out the entries kept so far, so the earlier plain messages reach the file
  // along with it.
  EXPECT_NE(Read().find("--> two( b )\n--> one( a )\n"), std::string::npos);
}

// HandleLog may be called from several threads at once. A lost update would lower one of the two
// counts, and 1000 entries must fit without any being discarded.
TEST_F(BoxLogsTest, EntriesFromTwoThreadsAreAllKept) {
  constexpr int kEach = 500;
  const auto writer = [this](const char* tag) {
    for (int i = 0; i < kEach; ++i) logs->HandleLog(tag, "", BoxLogs::LogType::Log);
  };
  std::thread a(writer, "a");
  std::thread b(writer, "b");
  // Both writers are joined before the text is read, so the count cannot miss entries still on
  // their way.
  a.join();
  b.join();
  const std::string text = logs->strConsoleLogs();
  const auto count = [&text](const std::string& entry) {
    std::size_t n = 0;
    // The search uses the full entry, arrow and line end included, so the engine's own lines are
    // not counted. Moving on by one character is enough, as matches cannot overlap.
    for (std::size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("--> a(  )\n"), static_cast<std::size_t>(kEach));
  EXPECT_EQ(count("--> b(  )\n"), static_cast<std::size_t>(kEach));
}

TEST_F(BoxLogsTest, TheOverlayButtonTogglesAndWrites) {
  // The button exists only once a frame has drawn the overlay.
  harness.Step();
  ASSERT_FALSE(hm::Overlay::Items().empty());
  // Taken as a copy, because the list has new contents after later frames.
  const hm::OverlayItem button = hm::Overlay::Items().front();
  EXPECT_EQ(button.text, "Enable logs ");
  EXPECT_EQ(button.rect.width, 250.0f);
  // The bottom-left corner, below the battle HUD's buttons and away from its pause button (top right).
  EXPECT_EQ(button.rect.x, 5.0f);
  // Screen y grows downwards, so the lower edge sits 5 pixels above the full height.
  EXPECT_EQ(button.rect.y + button.rect.height, static_cast<float>(hm::Screen::height()) - 5.0f);
  // The click is queued and takes effect in the next frame, which must both flip the flag and
  // write the file.
  hm::Overlay::QueueClick(button.rect.center());
  harness.Step();
  EXPECT_TRUE(logs->isShowLogBoard);
  EXPECT_TRUE(std::filesystem::exists(File()));
  // The caption gets one more frame, since the list may have been built before the click was
  // handled.
  harness.Step();
  EXPECT_EQ(hm::Overlay::Items().front().text, "Disable logs ");
}

TEST_F(DevToolsTest, AFishEyePulseLastsItsTimingAndEndsDisabled) {
  hm::SceneObject* camera = harness.Create("Camera");
  auto* effect = camera->AddComponent<FishEyeEffect>();
  auto* pulse = camera->AddComponent<TestFishEye>();
  pulse->Nao = effect;
  pulse->timing = 0.5f;
  pulse->CurAnimation = hm::AnimationCurve::Linear(0, 1, 1, 0);
  harness.Step();  // the effect switches itself off where image effects cannot run
  // Gives a known starting state, so the enabling seen below can only come from the pulse.
  effect->SetEnabled(false);
  // Setting the flag starts the pulse in the following frame.
  pulse->testNao = true;
  harness.Step();
  EXPECT_TRUE(effect->enabled());
  // With the starting frame this makes 15 frames, 0.25 s at 1/60 s each. That is half of the 0.5 s
  // timing, where the falling curve gives 0.5. Sampling the curve by plain seconds would give
  // 0.75.
  harness.Step(14);
  EXPECT_NEAR(effect->strengthX, 0.5f, 0.05f);
  EXPECT_EQ(effect->strengthX, effect->strengthY);
  // Now 29 frames, about 0.48 s, so the pulse is still running; three more make about 0.53 s and
  // end it.
  harness.Step(14);
  EXPECT_TRUE(effect->enabled());
  harness.Step(3);
  EXPECT_FALSE(effect->enabled());
}

// A target is kept when it is nearer to the player than the current position is. With the player
// at 0 and the current position at 5, a, c and d at 1, 2 and 3 stay, while b at 9 and e at 8 drop
// out.
TEST_F(DevToolsTest, DummyPathsAlternateAndKeepCloserTargets) {
  auto* manager = harness.Create("Dummies")->AddComponent<DummyTargetManager>();
  const auto target = [this](const char* name, float z) {
    hm::SceneObject* o = harness.Create(name);
    o->transform()->SetPosition({0, 0, z});
    return hm::Ref<DummyTarget>(o->AddComponent<DummyTarget>());
  };
  manager->listDummyPath1 = {target("a", 1), target("b", 9)};
  manager->listDummyPath2 = {target("c", 2), target("d", 3), target("e", 8)};
  hm::Transform* current = harness.Create("Current")->transform();
  current->SetPosition({0, 0, 5});
  hm::Transform* player = harness.Create("Player")->transform();
  // Not a plain read: each call to getListTarget switches to the other path, so the order and
  // number of calls below matter. The second path comes first.
  const auto names = [&] {
    std::string out;
    for (DummyTarget* t : manager->getListTarget(*current, *player)) out += t->name();
    return out;
  };
  EXPECT_EQ(names(), "cd");
  EXPECT_EQ(names(), "a");
  EXPECT_EQ(names(), "cd");
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// On the map each tap shows the next loading tip over the loading camera; past the last the viewer
// closes and starts again from the first. Outside the map it does nothing.
TEST_F(DevToolsTest, TipViewerStepsThroughTheTipsOnTheMapThenCloses) {
  // The tips are the children of the holder, taken in order. With two of them the index runs from
  // -1 to 0, to 1 and back to -1.
  auto* loading = harness.Create("LoadingManager")->AddComponent<LoadingManager>();
  loading->loadingCamera = harness.Create("LoadingCamera");
  loading->loadingCamera->SetActive(false);
  hm::SceneObject* holder = harness.Create("Tips");
  // Everything starts inactive, so whatever is active later was switched on by the panel.
  holder->SetActive(false);
  hm::SceneObject* first = harness.Create("Tip0", holder->transform());
  hm::SceneObject* second = harness.Create("Tip1", holder->transform());
  first->SetActive(false);
  second->SetActive(false);
  loading->goTip = holder;
  auto* panel = harness.Create("FastPlay")->AddComponent<FastPlay>();

  system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
  panel->ShowLoadingTip();
  // An index of -1 means that the viewer is closed.
  EXPECT_EQ(panel->curLoadingTip, -1) << "only on the map";
  EXPECT_FALSE(holder->activeSelf());

  system->_gamecurstate = GameState::GAME_STATE_MAP;
  panel->ShowLoadingTip();
  EXPECT_TRUE(loading->loadingCamera->activeSelf());
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  panel->ShowLoadingTip();
  // Moving on has to hide the previous tip itself, as the holder stays active and would otherwise
  // show both.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  // The tap past the last tip has to undo all of it at once: tip, holder, camera and index.
  panel->ShowLoadingTip();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(loading->loadingCamera->activeSelf());
  EXPECT_EQ(panel->curLoadingTip, -1);
  panel->ShowLoadingTip();
  EXPECT_TRUE(first->activeSelf()) << "the next tap starts again";
}

}  // namespace
}  // namespace VIrizuzu::test
