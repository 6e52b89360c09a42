// The briefing and the loadout as screens made from their templates: the map's mission tap opens
// the briefing drawn from the battle row, Start opens the loadout over it, a tap on a boost cell
// equips it, the back button gives it back and shows the briefing again, and Play reaches the
// battle loading with each equipped boost spent once.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/ConfigBattle.h"
#include "game/config/util/HUtilGame.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

using B = BoostItems;

class EntryScreensTest : public MissionFixture {
 protected:
  EntryScreensTest() {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterBattleEntryComponents();  // the launcher registers the lobby's briefing after the battle's
    if (!GuiManager::IsInstanceValid()) AddScreenManager(harness);
    sys().curSceneID = SceneID::Map;
    sys().missiontype = MissionType::Normal;
    harness.Step();
    AllowSaving();
    ServeBattles(kMainBattles, {Battle(5, 4, {{"biasReward", "3"}, {"paymoney", "1234"}, {"gamemoney", "0"},
                                              {"difficultInfo", "3"}, {"suggestGunLevel", "2"}})});
    sys().dicBattleConfig.clear();
    sys().userData.dicMission[4] = MisssionInfo{5, 0, 4};
    entry = BattleEntry::Get();
  }
  // The entry reads the starter pack into the trial statics; later suites expect the defaults.
  ~EntryScreensTest() override {
    GunTrainManager::TrialGunIDOnStarterPack = 4;
    GunTrainManager::TrialSkinIndexOnStarterPack = 6;
  }
  // A tap on the button at `path` of a screen, as the touch input sends it; false when not shown.
  static bool Tap(hm::Component* screen, const char* path) {
    hm::Transform* button = screen ? screen->transform()->Find(path) : nullptr;
    if (!button || !button->sceneObject()->activeInHierarchy()) return false;
    hm::UICamera::SetHoveredObject(button->sceneObject());
    hm::SendMessage(button->sceneObject(), "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
    return true;
  }
  static std::string LabelAt(hm::Component* screen, const char* path) {
    hm::Transform* t = screen->transform()->Find(path);
    // A label revealed letter by letter is read whole.
    if (auto* reveal = t ? t->sceneObject()->GetComponent<TweenTextMatrix>() : nullptr) reveal->CompleteEff();
    const hm::UILabel* label = t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  static bool ShownAt(hm::Component* screen, const char* path) {
    hm::Transform* t = screen->transform()->Find(path);
    return t && t->sceneObject()->activeInHierarchy();
  }
  static float TurnAt(hm::Component* screen, const char* path) {
    return screen->transform()->Find(path)->localEulerAngles().y;
  }
  std::int32_t& Count(B b) { return sys().userData.inventoryBoostItem[static_cast<std::int32_t>(b)]; }
  std::int32_t& Plays(B b) { return sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(b)]; }

  BattleEntry* entry = nullptr;
  hm::test::SourceContent content_;
};

TEST_F(EntryScreensTest, MissionTapDrawsTheBriefingFromTheBattleRow) {
  ASSERT_NE(entry, nullptr);
  entry->Battle(4);
  MissionBriefingView* briefing = entry->controlMission();
  ASSERT_NE(briefing, nullptr);
  EXPECT_TRUE(entry->BriefingShown());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_BATLE);
  EXPECT_EQ(entry->mission().curMissionSelect, 4);
  const auto* reveal = briefing->transform()->Find("Content/descript")->sceneObject()->GetComponent<TweenTextMatrix>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_TRUE(reveal->IsPlaying()) << "the description is revealed as the briefing opens";
  // The fixture's battle names no description text: its number alone, never a missing-text marker.
  EXPECT_EQ(LabelAt(briefing, "Content/descript").rfind("Mission ", 0), 0u);
  EXPECT_EQ(LabelAt(briefing, "Content/descript").find("E:"), std::string::npos);
  EXPECT_EQ(LabelAt(briefing, "Content/txtMissionDiff"), "Difficulty [be0000]HARD");
  EXPECT_EQ(LabelAt(briefing, "Content/goReward/lbgoldReward"), "1,234");
  EXPECT_FALSE(ShownAt(briefing, "Content/goReward/cashIcon")) << "no cash reward";
  EXPECT_TRUE(ShownAt(briefing, "Content/dailyBonusOB"));
  EXPECT_NE(LabelAt(briefing, "Content/dailyBonusOB/lbBonus").find(" x 3"), std::string::npos);
  EXPECT_TRUE(ShownAt(briefing, "Content/goRecommend/stars/star1"));
  EXPECT_FALSE(ShownAt(briefing, "Content/goRecommend/stars/star2")) << "two stars for level 2";
  EXPECT_FALSE(ShownAt(briefing, "Content/goRewardEndless"));
  EXPECT_TRUE(ShownAt(briefing, "Content/btnStart"));

  // Closing gives the map back; a mark the profile lacks logs and leaves the map as it was.
  ASSERT_TRUE(Tap(briefing, "Content/startBattleBtnExit"));
  EXPECT_FALSE(entry->BriefingShown());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  hm::test::LogCapture logs;
  entry->Battle(42);
  EXPECT_TRUE(logs.Contains("idMark 42 NOT FOUND"));
  EXPECT_FALSE(entry->BriefingShown());
  EXPECT_FALSE(entry->mission().active);
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  EXPECT_FALSE(entry->LoadoutShown());
  EXPECT_NE(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
}

TEST_F(EntryScreensTest, MapToBriefingToLoadoutToBattleSpendsEachBoostOnce) {
  Count(B::IncreaseDamage50) = 2;
  Count(B::NeverReload) = 0;
  Plays(B::NeverReload) = 1;
  entry->Battle(4);
  MissionBriefingView* briefing = entry->controlMission();
  ASSERT_TRUE(Tap(briefing, "Content/btnStart"));
  LoadoutView* loadout = entry->battleEquip();
  ASSERT_NE(loadout, nullptr);
  EXPECT_TRUE(entry->LoadoutShown());
  EXPECT_FALSE(entry->BriefingShown()) << "the loadout covers the briefing";
  EXPECT_EQ(sys().curMissionSelect, 4);
  // The lasting boost with a trial play equipped itself on opening.
  EXPECT_EQ(Plays(B::NeverReload), 0);
  EXPECT_EQ(TurnAt(loadout, "Content/PosShowItem/boostEquipped/equip1"), 0.0f);
  EXPECT_EQ(LabelAt(loadout, "Content/PosShowItem/boostInventory/invt2/numlbBoost"), "2");
  sys().grenadesCount(3);
  EXPECT_EQ(LabelAt(loadout, "Content/PosShowItem/items/numlbGre"), "3") << "a profile change redraws the open loadout";

  ASSERT_TRUE(Tap(loadout, "Content/PosShowItem/boostInventory/invt2"));
  EXPECT_EQ(Count(B::IncreaseDamage50), 1);
  EXPECT_EQ(LabelAt(loadout, "Content/PosShowItem/boostInventory/invt2/numlbBoost"), "1");
  EXPECT_EQ(TurnAt(loadout, "Content/PosShowItem/boostEquipped/equip2"), 0.0f);
  EXPECT_EQ(TurnAt(loadout, "Content/PosShowItem/boostEquipped/equip3"), 90.0f) << "an empty cell is edge-on";

  // Back gives everything back and shows the briefing again.
  ASSERT_TRUE(Tap(loadout, "Content/bigInventoryBtnExit"));
  EXPECT_FALSE(entry->LoadoutShown());
  EXPECT_TRUE(entry->BriefingShown());
  EXPECT_EQ(Count(B::IncreaseDamage50), 2);
  EXPECT_EQ(Plays(B::NeverReload), 1);

  ASSERT_TRUE(Tap(briefing, "Content/btnStart"));
  ASSERT_TRUE(Tap(loadout, "Content/PosShowItem/boostInventory/invt2"));
  ASSERT_TRUE(Tap(loadout, "Content/btnPlay"));
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  EXPECT_EQ(Count(B::IncreaseDamage50), 1);
  EXPECT_EQ(Plays(B::NeverReload), 0);
  EXPECT_TRUE(sys().curBoostItemUsed[static_cast<std::size_t>(B::IncreaseDamage50)]);
}

// The guns' stars and swap, the armour lock, and the glove panel that takes the item area's place.
TEST_F(EntryScreensTest, LoadoutDrawsStarsArmourAndSwapsGuns) {
  struct Gloves : EntryRegionServices {
    bool ShowGloveSkins() override { return true; }
  } gloves;
  EntryRegionServices::Install(&gloves);
  sys().userData.armor.clear();
  for (const int gun : {1, 4}) sys().InventoryUpdate(gun, 0);
  sys().userData.equipedItems[0] = 1;
  sys().userData.equipedItems[1] = 4;
  entry->Battle(4);
  ASSERT_TRUE(Tap(entry->controlMission(), "Content/btnStart"));
  LoadoutView* loadout = entry->battleEquip();
  const std::int32_t* first = sys().userData.equipedItems.find(0);
  const std::int32_t* second = sys().userData.equipedItems.find(1);
  ASSERT_TRUE(first && second);
  const std::int32_t gun1 = *first, gun2 = *second;
  ASSERT_TRUE(ShownAt(loadout, "Content/PosShowItem/posShowGun1"));
  const BattleEquip::GunStars stars = BattleEquip::StarsFor(HUtil::GetLevelItem(gun1));
  for (int i = 0; i < 3; ++i) {
    const std::string star = "Content/PosShowItem/posShowGun1/stars/star" + std::to_string(i);
    EXPECT_EQ(TurnAt(loadout, star.c_str()), i < stars.drawn ? 0.0f : 90.0f) << star;
  }
  EXPECT_EQ(LabelAt(loadout, "Content/PosShowItem/posShowGun1/txtX1"), stars.x);
  EXPECT_EQ(loadout->transform()->Find("Content/PosShowItem/armor/goArmorLock")->localScale().x, 1.0f)
      << "no armour: the lock";
  EXPECT_EQ(LabelAt(loadout, "Content/PosShowItem/armor/goArmorLock/lbUnlockAmmor"), "Unlock at Rank 5");
  for (const char* zero : {"numlbArmorLevel", "numlbArmorHP", "btnArmorUpgrade", "btnArmorRepair"}) {
    EXPECT_FALSE(ShownAt(loadout, (std::string("Content/PosShowItem/armor/") + zero).c_str()))
        << zero << ": locked armour has nothing to show around the lock";
  }

  ASSERT_TRUE(Tap(loadout, "Content/PosShowItem/btnSwitchGun"));
  EXPECT_EQ(*sys().userData.equipedItems.find(0), gun2);
  EXPECT_EQ(*sys().userData.equipedItems.find(1), gun1);

  ASSERT_TRUE(Tap(loadout, "Content/PosShowItem/items/iconHand"));
  EXPECT_FALSE(ShownAt(loadout, "Content/PosShowItem")) << "the glove panel takes the item area's place";
  ASSERT_TRUE(Tap(loadout, "Content/bigInventoryBtnExit"));
  EXPECT_TRUE(ShownAt(loadout, "Content/PosShowItem")) << "back first closes the glove panel";
  EXPECT_TRUE(entry->LoadoutShown());
  EntryRegionServices::Install(nullptr);
}

TEST_F(EntryScreensTest, StarterPackResetNamesTheTrialGun) {
  ASSERT_NE(entry, nullptr);
  ConfigManager& registry = ConfigManager::instance();
  ASSERT_TRUE(registry.onStarterPackReset);
  GunTrainManager::TrialGunIDOnStarterPack = -7;
  registry.ResetStarterPackConst();
  EXPECT_GT(GunTrainManager::TrialGunIDOnStarterPack, 0) << "the trials read the starter pack again";
}

// Each opening plays the screen's tweens again from their start; 3:4 screens shrink the content and
// move the back button; a trial gun shows its built-in icon.
TEST_F(EntryScreensTest, BriefingReplaysTweensLaysOutFor34AndAsksForMissingPictures) {
  struct Pictures : EntryRegionServices {
    std::vector<std::string> asked;
    std::function<void()> arrived;
    void RequestSkinPicture(const std::string& sprite, std::function<void()> done) override {
      asked.push_back(sprite);
      arrived = std::move(done);
    }
  } pictures;
  EntryRegionServices::Install(&pictures);
  entry->Battle(4);
  MissionBriefingView* briefing = entry->controlMission();
  auto* tween = briefing->transform()->Find("Content/GunTrialTitle")->sceneObject()->GetComponent<hm::ScaleTween>();
  ASSERT_NE(tween, nullptr);
  EXPECT_TRUE(tween->enabled());
  tween->Sample(1.0f);  // as if played to its end
  tween->SetEnabled(false);
  ASSERT_TRUE(Tap(briefing, "Content/startBattleBtnExit"));
  entry->Battle(4);
  EXPECT_TRUE(tween->enabled());
  EXPECT_EQ(tween->factor(), 0.0f);
  EXPECT_TRUE(pictures.asked.empty()) << "a normal mission never asks the server";

  Serve<ConfigGunTrainBattle>(kGunTrainBattles, {Battle(30, 4, {{"type", "T"}, {"suggestGun", "4"}})});
  sys().missiontype = MissionType::Trial;
  sys().userData.MissionTrialId = 30;
  entry->Battle(0);
  // Every gun of the table has its icon built in: the trial gun shows it without asking.
  EXPECT_TRUE(pictures.asked.empty());
  EXPECT_EQ(briefing->transform()->Find("Content/goRecommend/picGunRecommend")->sceneObject()
                ->GetComponent<hm::UISprite>()->spriteName(), "Grinder");
  EntryRegionServices::Install(nullptr);

  briefing->AutoScale34();
  EXPECT_FLOAT_EQ(briefing->transform()->Find("Content")->localScale().x, 0.82f);
  const hm::Vector3 exit = briefing->transform()->Find("Content/startBattleBtnExit")->localPosition();
  const hm::UILabel* title = briefing->GunTrialTitle.Get();
  ASSERT_NE(title, nullptr);
  EXPECT_GT(exit.x - 28.0f * 0.8f, title->transform()->localPosition().x + title->width() / 2.0f)
      << "the exit sits clear of the trial and endless title";
  EXPECT_LT(exit.x + 28.0f * 0.8f, 490.0f) << "inside the frame";
  EXPECT_FLOAT_EQ(exit.y, 275.0f);
  EXPECT_FLOAT_EQ(briefing->transform()->Find("Content/goRewardEndless/group1/panel/grid")->localPosition().x, -134.0f);
}

TEST_F(EntryScreensTest, WarningShowsItsTextsAndItsYesEntersTheBattle) {
  entry->Battle(4);
  ASSERT_TRUE(Tap(entry->controlMission(), "Content/btnStart"));
  LoadoutView* loadout = entry->battleEquip();
  entry->equip().battleWarning.Show(3);
  entry->Redraw();
  EXPECT_TRUE(ShownAt(loadout, "Content/battleWarning"));
  EXPECT_EQ(LabelAt(loadout, "Content/battleWarning/btnNo/Label"), "Upgrade gun");
  EXPECT_NE(LabelAt(loadout, "Content/battleWarning/lbCaption"), "");
  ASSERT_TRUE(Tap(loadout, "Content/battleWarning/btnYes"));
  EXPECT_FALSE(ShownAt(loadout, "Content/battleWarning"));
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
}

// The endless briefing: locked below level 6 with its lock text; from level 6 the download step
// first, and once the click has loaded the scene the start button and the reward grid.
TEST_F(EntryScreensTest, EndlessBriefingLocksThenDownloadsThenStarts) {
  ControlMission::cdnSceneInRam.clear();
  sys().missiontype = MissionType::Endless;
  sys().userData.level = 5;
  entry->Battle(0);
  MissionBriefingView* briefing = entry->controlMission();
  EXPECT_TRUE(ShownAt(briefing, "Content/unlockEndLess"));
  EXPECT_FALSE(ShownAt(briefing, "Content/btnStart"));
  EXPECT_FALSE(ShownAt(briefing, "Content/endlessDownload/btnDownloadEndless"));
  EXPECT_FALSE(ShownAt(briefing, "Content/goRecommend"));
  ASSERT_TRUE(Tap(briefing, "Content/startBattleBtnExit"));

  sys().missiontype = MissionType::Endless;
  sys().userData.level = 6;
  sys().isNetworkAvailable_private = true;
  entry->Battle(0);
  EXPECT_FALSE(ShownAt(briefing, "Content/unlockEndLess"));
  EXPECT_EQ(LabelAt(briefing, "Content/GunTrialTitle"), "ZOMBIE RIVER");
  EXPECT_FALSE(ShownAt(briefing, "Content/btnStart")) << "the scene is not loaded yet";
  EXPECT_FALSE(ShownAt(briefing, "Content/goRewardEndless"));
  ASSERT_TRUE(Tap(briefing, "Content/endlessDownload/btnDownloadEndless"));
  EXPECT_TRUE(ShownAt(briefing, "Content/btnStart"));
  EXPECT_TRUE(ShownAt(briefing, "Content/goRewardEndless"));
  EXPECT_FALSE(ShownAt(briefing, "Content/endlessDownload/btnDownloadEndless"));
  ASSERT_TRUE(Tap(briefing, "Content/btnStart"));
  EXPECT_TRUE(entry->LoadoutShown()) << "endless always opens the loadout";
}

// The developer panel's typed battle shows in place of the mark's; an unknown one is logged and the
// mark's battle shows.
TEST_F(EntryScreensTest, TypedQuickPlayBattleShowsInsteadOfTheMark) {
  TypedQuickPlay typed;
  sys().missionServices = &typed;
  ServeBattles(kMainBattles, {Battle(5, 4), Battle(6, 4)});
  sys().dicBattleConfig.clear();
  typed.id = 6;
  entry->Battle(4);
  EXPECT_EQ(entry->mission().curMissionSelect, 6);
  EXPECT_EQ(LabelAt(entry->controlMission(), "Content/descript").rfind("Mission 6", 0), 0u);
  hm::test::LogCapture logs;
  typed.id = 99;
  entry->Battle(4);
  EXPECT_TRUE(logs.Contains("99 NOT FOUND"));
  EXPECT_EQ(entry->mission().curMissionSelect, 4);
  EXPECT_EQ(LabelAt(entry->controlMission(), "Content/descript").rfind("Mission 5", 0), 0u);
  sys().missionServices = nullptr;
}

// Once a started bonus battle's scene has loaded, its map mark is used up, so its multiplied reward
// cannot be had again; the next load takes no further mark.
TEST_F(EntryScreensTest, ABonusBattleLoadedUsesUpItsMark) {
  ASSERT_NE(entry, nullptr);
  LoadingManager* loading = LoadingManager::instance();
  ASSERT_NE(loading, nullptr);
  ASSERT_GT(loading->LoadingSceneEnd.Count(), 0u) << "the entry hears the end of a load";
  ServeBattles(kMainBattles, {Battle(5, 4, {{"biasReward", "3"}}), Battle(6, 4)});
  sys().dicBattleConfig.clear();
  sys().userData.dicMission[7] = MisssionInfo{6, 0, 7};
  sys().curMissionSelect = 4;
  entry->equip().startBattleNotification.ShowMe();
  ASSERT_TRUE(entry->equip().startBattleNotification.isBonusMission);
  sys().curSceneID = SceneID::Hospital;
  loading->LoadingSceneEnd.Invoke();
  EXPECT_EQ(sys().userData.dicMission.find(4)->iconID, 255);
  sys().curMissionSelect = 7;
  loading->LoadingSceneEnd.Invoke();
  EXPECT_EQ(sys().userData.dicMission.find(7)->iconID, 0);
}

// Under a display (xvfb-run in the suite) both screens are drawn from their templates and captured
// to the test folder for a look: the briefing, then the loadout that Start opens over it.
TEST_F(EntryScreensTest, WindowDrawsTheBriefingThenTheLoadout) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::DesktopWindow window({1280, 720, "entry", false});
  ASSERT_TRUE(window.Open(harness.world()));
  hm::UIDrawSystem::Install(harness.world());
  hm::SceneObject* camera = GuiManager::instance()->_UIcamera.Get();
  camera->SetLayer(5);
  camera->AddComponent<hm::UIRoot>()->manualHeight = 720;
  camera->AddComponent<hm::UICamera>();
  Count(B::IncreaseDamage50) = 2;
  for (const int gun : {1, 4}) sys().InventoryUpdate(gun, 0);
  sys().userData.equipedItems[0] = 1;
  sys().userData.equipedItems[1] = 4;
  std::shared_ptr<hm::Texture2D> shot;
  window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
  const auto capture = [&](const char* file) {
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(window.BeginFrame(harness.world()));
      harness.Step();
      window.EndFrame(harness.world());
    }
    const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / "screens" / file;
    std::filesystem::create_directories(path.parent_path());
    hm::ScreenCapture::CaptureScreenshot(path);
  };
  // Pixels that differ from the corner's (the clear colour), on a 4-pixel grid.
  const auto drawn = [](const hm::Texture2D& t) {
    const hm::Color32 clear = t.GetPixel32(0, 0);
    int n = 0;
    for (int y = 0; y < t.height(); y += 4) {
      for (int x = 0; x < t.width(); x += 4) {
        const hm::Color32 c = t.GetPixel32(x, y);
        n += c.r != clear.r || c.g != clear.g || c.b != clear.b;
      }
    }
    return n;
  };

  entry->Battle(4);
  capture("briefing.png");
  ASSERT_NE(shot, nullptr);
  const int briefing = drawn(*shot);
  EXPECT_GT(briefing, 1000) << "the briefing draws";
  ASSERT_TRUE(Tap(entry->controlMission(), "Content/btnStart"));
  ASSERT_TRUE(Tap(entry->battleEquip(), "Content/PosShowItem/boostInventory/invt2"));
  capture("loadout.png");
  EXPECT_GT(drawn(*shot), 1000) << "the loadout draws";
  EXPECT_NE(drawn(*shot), briefing) << "the loadout replaced the briefing";

  // The endless briefing once its scene is loaded: reward grid and the best run's guns.
  ASSERT_TRUE(Tap(entry->battleEquip(), "Content/bigInventoryBtnExit"));
  ASSERT_TRUE(Tap(entry->controlMission(), "Content/startBattleBtnExit"));
  sys().missiontype = MissionType::Endless;
  sys().userData.level = 6;
  sys().isNetworkAvailable_private = true;
  sys().userData.FirstTimeEndlessMission = false;
  sys().userData.EndlessGunUsed_v2.clear();
  sys().userData.EndlessGunUsed_v2[1] = {5, 0};
  sys().userData.EndlessGunUsed_v2[4] = {2, 0};
  entry->Battle(0);
  ASSERT_TRUE(Tap(entry->controlMission(), "Content/endlessDownload/btnDownloadEndless"));
  capture("endless.png");
  EXPECT_TRUE(ShownAt(entry->controlMission(), "Content/goEndlessHighScore/gunUsed2"));
  window.Close(harness.world());
}

}  // namespace
}  // namespace VIrizuzu::test
