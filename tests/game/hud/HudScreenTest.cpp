// The battle HUD made from its template: what start-up shows by mission kind and region, the click
// table and the pause button, the alert's pops, the world-ops score and clock, the objective line,
// the low-health warning, and the wiring of the player's services and the damage numbers.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderModule.h"
#include "game/battle/hud/Gift.h"
#include "game/battle/BattleScene.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/framework/util/HUtilTime.h"
#include "game/battle/hud/HudBars.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/FastCollider.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/battle/hud/ModItemInBattle.h"
#include "game/profile/mods/ModManager.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieBase.h"
#include "tests/game/zombies/ZombieDoubles.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/player/PlayerServices.h"
#include "game/profile/missions/HSystemMissionsTypes.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/startup/BattleLoadings.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSceneObject.h"
#include "game/zombies/ZombieProtection.h"
#include "game/shell/screens/GuiManager.h"
#include "tests/game/shell/ScreenFixture.h"
#include "game/shell/screens/OptionController.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu {
namespace {

using test::BossDouble;
using test::WalkerDouble;

class TestMissions : public MissionServices {
 public:
  int32_t regionMission = 0;
  int32_t CurRegionMissionType() const override { return regionMission; }
  bool HasPlayer() const override { return true; }
};

class TestNeighbours : public HudNeighbours {
 public:
  int32_t region = 1;
  int32_t maxScore = 100;
  float battleTime = 120.0f;
  int options = 0;
  int32_t CurActiveRegion() const override { return region; }
  int32_t WorldOpsMaxScore() const override { return maxScore; }
  float WorldOpsBattleTime() const override { return battleTime; }
  void ShowOptionsScreen() override { ++options; }
};

class HudScreenTest : public test::ResultFixture {
 protected:
  HudScreenTest() {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterBattlePlayerComponents();
    HudNeighbours::Install(&neighbours);
    sys().missionServices = &missions;
  }
  ~HudScreenTest() override {
    sys().missionServices = nullptr;
    HudNeighbours::Install(nullptr);
  }

  // A HUD for a battle of `kind`, started.
  MainUIEvent& Hud(MissionType kind) {
    sys().missiontype = kind;
    gameplay->missionType = kind;
    const auto source = hm::Template::Load("Prefab/UI/MainUI");
    EXPECT_TRUE(source);
    hm::SceneObject* root = source->Instantiate(harness.world());
    hud = root->GetComponent<MainUIEvent>();
    harness.Step();
    return *hud;
  }

  // The battle's screens under the screen manager, made after this fixture registered the HUD's
  // parts (the fixture's battle start made an HUD before that); none when one is missing.
  GuiManager* BattleScreens() {
    GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    test::DropEarlyBattleScreens(harness, gui);
    if (!gui) gui = test::AddScreenManager(harness);
    sys().curSceneID = SceneID::Hospital;
    return ShowBattleHudScreens() ? gui : nullptr;
  }

  bool Shown(const hm::Ref<hm::SceneObject>& o) const { return o && o->activeInHierarchy(); }
  template <class T>
  bool Shown(const hm::Ref<T>& c) const {
    return c && c->sceneObject()->activeInHierarchy();
  }
  std::string Text(const hm::Ref<hm::UILabel>& l) const { return l ? l->text() : "<none>"; }

  TestNeighbours neighbours;
  TestMissions missions;
  MainUIEvent* hud = nullptr;
  hm::test::SourceContent content_;
};

TEST_F(HudScreenTest, StartUpShowsByMissionKindRegionAndPvP) {
  const struct {
    MissionType kind;
    int region, regionMission;
    bool rage, changeGun, aidAndGrenade, fireAR;
  } cases[] = {
      {MissionType::Normal, 1, 0, false, false, true, false},
      {MissionType::Normal, 2, 0, true, false, true, false},
      {MissionType::CrossbowEventTrialTarget, 3, 0, true, false, false, false},
      {MissionType::AR, 2, 0, true, false, true, true},
      {MissionType::RegionMission, 3, 5, false, true, true, false},  // PvP region mission
  };
  for (const auto& c : cases) {
    neighbours.region = c.region;
    missions.regionMission = c.regionMission;
    sys().userData.equipedItems.clear();
    sys().userData.equipedItems[0] = 1;
    sys().userData.equipedItems[1] = 2;
    MainUIEvent& h = Hud(c.kind);
    const std::string at = std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.region);
    EXPECT_EQ(Shown(h.powBar), c.rage) << at;
    EXPECT_EQ(Shown(h.btnChangeGun), c.changeGun) << at;
    EXPECT_EQ(Shown(h.btnAidKit), c.aidAndGrenade) << at;
    EXPECT_EQ(Shown(h.btnGrenades), c.aidAndGrenade) << at;
    EXPECT_EQ(Shown(h.btnFireAR), c.fireAR) << at;
    if (c.regionMission == 5) {
      EXPECT_FALSE(Shown(h.missionProgress)) << "a PvP match has no zombie kills to show";
    } else if (c.kind == MissionType::Normal) {
      EXPECT_TRUE(Shown(h.missionProgress)) << at;
    }
    EXPECT_FALSE(Shown(h.cheatPanel)) << at;
    EXPECT_FALSE(h._btnCapture->sceneObject()->activeSelf()) << at;
    harness.world().Destroy(h.sceneObject());
    harness.Step();
  }
}

TEST_F(HudScreenTest, ClickTableAndPause) {
  MainUIEvent& h = Hud(MissionType::Normal);
  EXPECT_TRUE(h.Dispatch("FireBtn"));
  EXPECT_FALSE(h.Dispatch("NoSuchButton"));
  EXPECT_FALSE(h.Dispatch("igmbtn"));  // names compare exactly

  sys().isHoldPauseButton = true;
  h.Dispatch("IGMBtn");
  EXPECT_EQ(neighbours.options, 0);
  sys().isHoldPauseButton = false;
  h.Dispatch("IGMBtn");
  EXPECT_EQ(neighbours.options, 1);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_IGM);
  // Show clears the hold a won battle puts on the pause button.
  sys().isHoldPauseButton = true;
  h.Show();
  EXPECT_FALSE(sys().isHoldPauseButton);
}

// The real pause: the HUD turns away, the options screen opens in its battle look, and Resume brings
// the HUD back and the battle on.
TEST_F(HudScreenTest, PauseOpensTheOptionsScreenAndResumeBringsTheHudBack) {
  HudNeighbours::Install(nullptr);
  GuiManager* gui = BattleScreens();
  ASSERT_NE(gui, nullptr);
  MainUIController* controller = MainUIController::Current();
  ASSERT_NE(controller, nullptr);
  MainUIEvent* h = controller->mainUIEvent.Get();
  ASSERT_NE(h, nullptr);
  harness.Step();
  hm::Transform* hudScreen = controller->guiObject->transform();

  h->Dispatch("IGMBtn");
  harness.Step();
  EXPECT_NE(hudScreen->localRotation(), hm::Quaternion::Identity()) << "the HUD turns edge-on";
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_IGM);
  hm::Transform* holder = gui->transform()->Find("OptionControllerController");
  ASSERT_NE(holder, nullptr);
  auto* options = holder->sceneObject()->GetComponent<OptionControllerController>();
  ASSERT_TRUE(options && options->GetOptionController());
  OptionController& screen = *options->GetOptionController();
  EXPECT_TRUE(screen.sceneObject()->activeInHierarchy());
  EXPECT_EQ(screen.title->text(), "GAME PAUSE");

  EXPECT_TRUE(hm::SendMessageTo(&screen, "OnResumeClick"));
  harness.Step();
  EXPECT_FALSE(screen.sceneObject()->activeInHierarchy());
  EXPECT_EQ(hudScreen->localRotation(), hm::Quaternion::Identity());
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);

  // A second pause opens the same screen again.
  h->Dispatch("IGMBtn");
  harness.Step();
  EXPECT_TRUE(screen.sceneObject()->activeInHierarchy());
}

// What a zombie reports of a hit or a kill shows on the battle's screens.
TEST_F(HudScreenTest, ZombieHitsAndKillsReachThePopupsTheComboAndTheTargetPanel) {
  ASSERT_NE(BattleScreens(), nullptr);
  harness.Step();
  ZombieServices& services = ZombieServices::Current();
  ASSERT_FALSE(ZombieServices::IsAtDefault());
  ShotPopup* popups = ShotPopup::Current();
  Combo* combo = Combo::Current();
  ASSERT_TRUE(popups && combo);
  EXPECT_NE(BattleGift(), nullptr) << "the drop layer comes with the HUD";

  const std::size_t before = popups->Waiting(ePopup::HeadKill);
  services.ShowPopup(ZombiePopup::HeadKill, {1, 2, 3}, 0);
  EXPECT_EQ(popups->Waiting(ePopup::HeadKill), before + 1);

  const MainUIEvent* hud = MainUIController::Current()->mainUIEvent.Get();
  ASSERT_TRUE(hud && hud->targetPanel && hud->targetPanel->Center);
  EXPECT_EQ(services.TargetPanelCentre(), hud->targetPanel->Center->transform()->position());

  const uint8_t combos = combo->currentCombo;
  hm::SceneObject* body = harness.Create("Zombie");
  services.KillRewards(*body->AddComponent<WalkerDouble>());
  EXPECT_EQ(combo->currentCombo, combos + 1);
  // The run ends its time after the last kill; the next kill starts a new one.
  harness.Step(static_cast<int>(combo->timeCombo * 60) + 30);
  EXPECT_EQ(combo->currentCombo, 0);
  combo->PlusCombo();
  EXPECT_EQ(combo->currentCombo, 1);
}

// A head hit on a living zombie fills the rage bar by a tenth from the second region on; the first
// region has no rage bar and earns none.
TEST_F(HudScreenTest, HeadHitsEarnRageFromTheSecondRegion) {
  struct Case {
    int32_t region;
    int hits;
    float rage;
  };
  ASSERT_NE(BattleScreens(), nullptr);
  MainUIEvent* h = MainUIController::Current()->mainUIEvent.Get();
  ASSERT_NE(h, nullptr);
  for (const Case c : {Case{1, 2, 0.0f}, Case{2, 1, 0.1f}, Case{3, 3, 0.3f}}) {
    SCOPED_TRACE(c.region);
    neighbours.region = c.region;
    h->bonusRage = h->bonusRageTemp = 0.0f;
    WalkerDouble* zombie = harness.Create("Zombie")->AddComponent<WalkerDouble>();
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    zombie->SetCurTotalHP(100000);
    zombie->curHeadHP = zombie->curBodyHP = zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP =
        zombie->curRLegHP = 100000;
    for (int i = 0; i < c.hits; ++i) zombie->SubHeadHP(1, false);
    EXPECT_NEAR(h->bonusRageTemp, c.rage, 1e-5f);
  }
}

// The rage bar's fill is the radial mesh a player sees: half the rage shows the sweep's half step,
// a full bar the whole square and the rage button, and pressing it empties the mesh.
TEST_F(HudScreenTest, RageFillsTheRadialBarMeshAndTheRageButtonEmptiesIt) {
  neighbours.region = 2;
  config->powDamageReceived = 1;
  sys().player = harness.Create("Player(Clone)")->AddComponent<PlayerController>();
  MainUIEvent& h = Hud(MissionType::Normal);
  harness.Step();  // the bar shown at start-up starts on the next frame
  ASSERT_TRUE(Shown(h.powBar));
  const auto triangles = [&] { return h.powBar->newQuadMesh->triangles().size() / 3; };
  ASSERT_EQ(h.powBar->cacheCircle.size(), 361u) << "the sweep is made when the bar starts";
  struct Case {
    float rage;
    std::size_t triangles;
    bool button;
  };
  for (const Case c : {Case{0.5f, 2, false}, Case{1.0f, 4, true}}) {
    SCOPED_TRACE(c.rage);
    h.bonusRage = h.bonusRageTemp = c.rage;
    h.UpdatePowBar(0.02f);
    EXPECT_FLOAT_EQ(h.powBar->value, c.rage);
    EXPECT_EQ(triangles(), c.triangles);
    EXPECT_EQ(Shown(h.goPow), c.button);
  }
  h.BtnPowOnClick();
  EXPECT_FLOAT_EQ(h.powBar->value, 0.0f);
  EXPECT_EQ(triangles(), 1u) << "step 360: only the collapsed last triangle";
}

// In an AR battle a kill counts its zombie's score up on the panel and the result keeps the best
// run; zombies of the first wave get their own auto-aim crosshair, later waves' do not.
TEST_F(HudScreenTest, ARKillsScoreAndTheFirstWaveIsAimedAt) {
  class ARWalker : public ZombieBase {
   public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    void CacheStateManager() override {}
    using ZombieBase::UpdateCommon;
  };
  ASSERT_NE(BattleScreens(), nullptr);
  MainUIEvent* h = MainUIController::Current()->mainUIEvent.Get();
  ASSERT_NE(h, nullptr);
  sys().missiontype = MissionType::AR;
  // Whichever battle's zombie services are installed: the fixture's start may have made its own.
  const std::vector<Gameplay*> battles = harness.world().FindObjectsOfType<Gameplay>();
  ASSERT_FALSE(battles.empty());
  const auto atWave = [&](int32_t wave) {
    for (Gameplay* b : battles) {
      b->missionType = MissionType::AR;
      b->currWaveBattle = wave;
    }
  };
  ARScoreUI* panel = harness.Create("ARScore")->AddComponent<ARScoreUI>();
  harness.Step();
  ASSERT_EQ(ARScoreUI::Instance.Get(), panel);

  hm::SceneObject* root = harness.Create("ARZombie");
  auto* zombie = root->AddComponent<ARWalker>();
  zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
  zombie->SetCurTotalHP(100);
  zombie->curHeadHP = zombie->curBodyHP = zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP =
      zombie->curRLegHP = 100;
  zombie->uuid = 77;
  hm::SceneObject* body = harness.Create("body", root->transform());
  auto* detector = body->AddComponent<ZombiePartDetectOnHit>();
  detector->fastCollider = body->AddComponent<FastCollider>();
  zombie->bodyPart = detector;
  atWave(1);
  zombie->UpdateCommon();
  EXPECT_FALSE(h->zombieListWithTargetCrosshair.contains(77)) << "only the first wave is aimed at";
  atWave(0);
  zombie->UpdateCommon();
  EXPECT_TRUE(h->zombieListWithTargetCrosshair.contains(77));

  sys().userData.highScoreAR = 10;
  zombie->SetBaseScore(25);
  ZombieServices::Current().ReallyDead(*zombie);
  harness.Step(30);
  EXPECT_EQ(panel->GetCurrentScore(), 25);
  ControlResult::Open();
  harness.Step(2);
  EXPECT_EQ(sys().userData.highScoreAR, 25.0f);
}

TEST_F(HudScreenTest, AlertPopsOncePerSecondThenHides) {
  MainUIEvent& h = Hud(MissionType::Normal);
  hm::Transform* alert = h.alert->transform();
  const struct {
    int time;
    float hiddenBy;
  } cases[] = {{3, 3.0f}, {1, 1.0f}};
  for (const auto& c : cases) {
    h.ActiveAlert(c.time, "Wave 2", 32, "FF0000", 100);
    EXPECT_EQ(h.alert->text(), "Wave 2");
    EXPECT_FLOAT_EQ(alert->localPosition().y, 100.0f);
    float t = 0.0f;
    while (alert->localScale().x > 0.001f && t < 10.0f) {
      harness.Step(1, 0.05f);
      t += 0.05f;
    }
    EXPECT_NEAR(t, c.hiddenBy, 0.15f) << c.time;
  }
}

TEST_F(HudScreenTest, WorldOpsScoreWinsOnceAndTheClockCountsDown) {
  missions.regionMission = 4;
  neighbours.maxScore = 100;
  neighbours.battleTime = 61.9f;
  sys().isGameStarted = true;
  MainUIEvent& h = Hud(MissionType::RegionMission);
  ASSERT_TRUE(h.isWorldOpsBattle);
  EXPECT_EQ(Text(h.lbSpecialWeaponChallengeScore), "0/100");
  h.worldOpsTimeRemaining = 61.9f;
  h.UpdateWorldOpsClock(0.0f);
  EXPECT_EQ(Text(h.lbWorldOpsTime), "01:01");
  h.UpdateWorldOpsClock(52.4f);
  EXPECT_EQ(Text(h.lbWorldOpsTime), "00:09");

  h.AddWorldOpsScore(95);
  EXPECT_FALSE(sys().IsWin());
  h.AddWorldOpsScore(9);
  EXPECT_EQ(Text(h.lbSpecialWeaponChallengeScore), "104/100");
  EXPECT_TRUE(sys().IsWin());
  EXPECT_TRUE(h.worldOpsWinAsked);
  // A later score after the win must not ask again (nor restart the killing shot).
  const int lastHitBefore = static_cast<int>(h.lastHit);
  h.AddWorldOpsScore(10);
  EXPECT_EQ(static_cast<int>(h.lastHit), lastHitBefore);
}

TEST_F(HudScreenTest, AWorldOpsBattleShowsTheEquippedModsAndPulsesTheOneThatFires) {
  ModManager& mods = ModManager::Instance();
  const auto savedSlots = mods.modSlots;
  // Mod 8 (limited time, type 8) in the first slot.
  mods.modSlots = {ModSlot{SlotStatus::Equip, 0, 8, 1.0f, false, 0}, ModSlot{SlotStatus::Empty, 1, 0, 1.0f, false, 0}};
  missions.regionMission = 4;
  MainUIEvent& h = Hud(MissionType::RegionMission);
  ASSERT_TRUE(h.isWorldOpsBattle);
  ASSERT_EQ(h.modIcons.size(), 1u);
  ModItemInBattle* icon = h.modIcons.at(8).Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->BG->spriteName(), "LimitedTime");
  EXPECT_FALSE(icon->tweeneffect);
  h.PlayModActiveEffect(3);  // not equipped
  EXPECT_FALSE(icon->tweeneffect);
  h.PlayModActiveEffect(8);
  EXPECT_TRUE(icon->tweeneffect);
  EXPECT_TRUE(icon->tweenscaleEffect);
  mods.modSlots = savedSlots;
}

TEST_F(HudScreenTest, ObjectiveLineAndScanningBar) {
  MainUIEvent& h = Hud(MissionType::Challenge);
  ChallengeChecker checker;
  checker.challengeType = ChallengeType::KillAnyZombie;
  checker.CountTarget = 10;
  checker.KillZombie = 3;
  h.UpdateChallengeStatus(checker);
  EXPECT_NE(Text(h.ChallengeObjective).find('7'), std::string::npos);

  // A protect objective without its victim rows leaves the line as it was.
  const std::string before = Text(h.ChallengeObjective);
  checker.challengeType = ChallengeType::Protect;
  checker.npcid = 999;
  hm::test::LogCapture log;
  h.UpdateChallengeStatus(checker);
  EXPECT_EQ(Text(h.ChallengeObjective), before);
  EXPECT_EQ(log.Errors(), 1);

  h.HighlightScanningProgressBar();
  const std::string done = Text(h.ScanningText);
  h.UpdateScanningProgress(0.125f, false);
  EXPECT_EQ(Text(h.ScanningText), done);
  h.ResetScanningProgressBar();
  h.UpdateScanningProgress(0.125f, false);
  EXPECT_EQ(Text(h.ScanningText).substr(Text(h.ScanningText).size() - 4), " 12%");
}

TEST_F(HudScreenTest, LowHealthBlinksOncePerChangeAtOrBelowThirtyPerCent) {
  MainUIEvent& h = Hud(MissionType::Normal);
  h.ShowHpLowEffect(0.5f);
  EXPECT_EQ(h.lowHpBlinks, 0);
  EXPECT_FALSE(gameplay->isPlayerLowHP);
  h.ShowHpLowEffect(0.25f);
  EXPECT_EQ(h.lowHpBlinks, 1);
  EXPECT_TRUE(gameplay->isPlayerLowHP);
  EXPECT_TRUE(Shown(h.tweenLowHPTip));
  h.ShowHpLowEffect(0.6f);
  EXPECT_FALSE(gameplay->isPlayerLowHP);
  EXPECT_FALSE(Shown(h.tweenLowHPTip));
}

TEST_F(HudScreenTest, DeveloperButtonsActOnlyWithCheats) {
  MainUIEvent& h = Hud(MissionType::Normal);
  sys().isUseCheat = false;
  EXPECT_TRUE(h.Dispatch("LeftBtn") || !h.cheatPanel);  // a developer name, taken but idle
  EXPECT_FALSE(gameplay->showlosegame);
  EXPECT_FALSE(Shown(h.cheatPanel));
  sys().isUseCheat = true;
  hm::SceneObject* player = harness.Create("Player(Clone)");
  sys().player = player->AddComponent<PlayerController>();
  sys().player->gun = player->AddComponent<GunController>();
  auto* gunLight = harness.Create("MuzzleLight", player->transform())->AddComponent<hm::Light>();
  h.Dispatch("BtnLight");
  EXPECT_EQ(gunLight->range, 0.0f);
  EXPECT_EQ(gunLight->intensity, 0.0f);
  h.Dispatch("BtnLight");
  EXPECT_EQ(gunLight->range, 5.0f);
  EXPECT_EQ(gunLight->intensity, 3.0f);
  const auto* light = h.cheatPanel->transform()->Find("BtnLight/Label")->sceneObject()->GetComponent<hm::UILabel>();
  EXPECT_EQ(light->text(), "L");
  h.Dispatch("BtnMovingSetting");
  EXPECT_TRUE(sys().isUseCheatPlayerImmortal);
  const auto* noHit = h.cheatPanel->transform()->Find("BtnMovingSetting/Label")->sceneObject()->GetComponent<hm::UILabel>();
  EXPECT_EQ(noHit->text(), "NoHit ON");
  h.Dispatch("LeftBtn");
  EXPECT_TRUE(gameplay->showlosegame);
  EXPECT_FALSE(sys().IsWin());
}

TEST_F(HudScreenTest, TheHudAnswersThePlayerServicesAndTheDamageNumbers) {
  sys().playerServices = nullptr;
  InstallBattleHud(sys());
  ASSERT_TRUE(sys().playerServices);
  auto* controllerObject = harness.Create("MainUIController");
  auto* controller = controllerObject->AddComponent<MainUIController>();
  MainUIEvent& h = Hud(MissionType::Normal);
  controller->mainUIEvent = &h;
  controller->Show({});  // makes it the running battle's controller
  h.SetActiveBtnReloadEffect(false);
  PlayerServices::Current().SetActiveBtnReloadEffect(true);
  EXPECT_TRUE(h.btnReloadEffect->activeSelf());
  PlayerServices::Current().SetZoomValue(0.8f);
  EXPECT_FLOAT_EQ(h.sendSlider, 0.8f);

  ASSERT_NE(ShowDamageController::Current(), nullptr);
  sys().userData.showDamageType = static_cast<int32_t>(eShowDamage::Alway);
  ShowDamageController& numbers = *ShowDamageController::Current();
  EXPECT_EQ(numbers.ShowDamageAt(ShowDamageController::kNoNumber, false, {}), nullptr);
  // Numbers are pooled: one whose time is up is hidden and shown again for the next hit.
  hm::SceneObject* eye = harness.Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<hm::Camera>();
  const hm::Ref<ShowDamage> shown(numbers.ShowDamageAt(25, false, {0, 1, 5}));
  ASSERT_TRUE(shown);
  harness.Step(static_cast<int>(shown->timeHide / 0.1f) + 2, 0.1f);
  ASSERT_TRUE(shown) << "kept, not destroyed";
  ShowDamage* first = shown.Get();
  EXPECT_FALSE(first->sceneObject()->activeSelf());
  EXPECT_EQ(numbers.Ready(), 1u);
  EXPECT_EQ(numbers.ShowDamageAt(40, true, {0, 1, 5}), first);
  EXPECT_TRUE(first->sceneObject()->activeSelf());
  EXPECT_EQ(numbers.Ready(), 0u);
}

// The spit and slime splashes show over the view at the crosshair, fade, and go back to the effect pool.
TEST_F(HudScreenTest, HitSplashesShowOnTheHudAtTheCrosshairAndGoBack) {
  RegisterZombiePoolComponents();  // the splash's own timer
  MainUIEvent& h = Hud(MissionType::Normal);
  ASSERT_TRUE(h.targetPanel && h.targetPanel->Center);
  const hm::Vector3 cross = h.targetPanel->Center->transform()->position();
  struct Case {
    const char* name;
    std::function<void()> hit;
    float returnsAfter;  // seconds until it is back in the pool
  };
  const Case cases[] = {
      {"venom kept", [&] { h.BehitVenom(5.0f); }, 4.0f},
      {"venom timed", [&] { h.BehitVenom(1.25f); }, 1.25f},
      {"acid", [&] { h.BehitVenomOrange(5.0f); }, 4.0f},
      {"toad", [&] { h.BehitToad(); }, 4.5f},
  };
  hm::ObjectPool* pool = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = h.transform()->childCount();
    c.hit();
    ASSERT_EQ(h.transform()->childCount(), before + 1) << "the splash is drawn under the HUD";
    hm::SceneObject* fx = h.transform()->GetChild(before)->sceneObject();
    EXPECT_TRUE(fx->activeInHierarchy());
    EXPECT_LT((fx->transform()->position() - cross).Magnitude(), 1e-4f);
    EXPECT_FALSE(fx->GetComponentsInChildren<hm::UISprite>().empty());
    pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->IsSpawned(fx));
    harness.Step(static_cast<int>(c.returnsAfter / 0.1f) + 3, 0.1f);
    EXPECT_FALSE(pool->IsSpawned(fx)) << "back in the pool";
    EXPECT_EQ(h.transform()->childCount(), before);
  }
}

// A gun still hot from an earlier battle hits softer: the HUD's heat view hands it its damage factor.
TEST_F(HudScreenTest, AHotGunGetsItsDamageFactorFromTheHudsHeatView) {
  const int32_t gun = 2;
  sys().userData.equipedItems.insert_or_assign(0, gun);
  sys().userData.inventoryOverHeat[gun] = std::to_string(HUtil::GetNumberOfSecondsFromMilestone() + 100000);
  sys().playerServices = nullptr;
  InstallBattleHud(sys());
  auto* controller = harness.Create("MainUIController")->AddComponent<MainUIController>();
  MainUIEvent& h = Hud(MissionType::Normal);
  ASSERT_TRUE(h.overHeat) << "the HUD carries the heat view";
  controller->mainUIEvent = &h;
  controller->Show({});
  const float factor = PlayerServices::Current().GetPercentDamageIngame(gun);
  EXPECT_LT(factor, 1.0f);
  EXPECT_GT(factor, 0.0f);
  sys().userData.inventoryOverHeat[gun] = "0";
  EXPECT_EQ(PlayerServices::Current().GetPercentDamageIngame(gun), factor) << "fixed for the battle";
}

TEST_F(HudScreenTest, TheIntroBringsTheLoadedBattlesHudBackAndTheKillingShotClearsIt) {
  sys().playerServices = nullptr;
  InstallBattleHud(sys());
  auto* controller = harness.Create("MainUIController")->AddComponent<MainUIController>();
  MainUIEvent& h = Hud(MissionType::Normal);
  controller->mainUIEvent = &h;
  controller->Show({});
  PlayerServices::Current().VisibleAll(false);
  EXPECT_EQ(h.transform()->localScale(), hm::Vector3::Zero());
  // This battle has no waves and would be won at once, its result hiding the HUD again.
  gameplay->isPlayCutScene = true;
  BattleSceneLoading::OnLoadedBattle();  // hides it, and the intro skipped at once shows it again
  EXPECT_EQ(ControlResult::Find(), nullptr);
  EXPECT_EQ(h.transform()->localScale(), hm::Vector3::One());
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);

  ASSERT_GT(h.transform()->childCount(), 0u);
  h.SetLastHit();
  EXPECT_EQ(h.lastHit, MainUIEvent::LastHitState::Start);
  for (hm::Transform* child : h.transform()->children()) {
    EXPECT_FALSE(child->sceneObject()->activeSelf()) << child->sceneObject()->name();
  }
}

TEST_F(HudScreenTest, BossArmourShowsTheShieldLeftOrTheCoolDownStillToGo) {
  auto* boss = harness.Create("Boss")->AddComponent<BossDouble>();
  boss->SetCurTotalHP(100);
  boss->curHeadHP = boss->curBodyHP = boss->curLArmHP = boss->curRArmHP = boss->curLLegHP = boss->curRLegHP = 10;
  EXPECT_FLOAT_EQ(MainUIEvent::BossArmourFill(*boss), 0.0f) << "no protector";
  boss->protector = std::make_unique<ZombieBase::Protector>(boss, 60.0f, 8.0f, false);
  boss->protector->Take(15.0f, ZombiePart::None);
  EXPECT_FLOAT_EQ(MainUIEvent::BossArmourFill(*boss), 0.75f);
  boss->protector->Take(100.0f, ZombiePart::None);
  EXPECT_FLOAT_EQ(MainUIEvent::BossArmourFill(*boss), 0.0f) << "broken";
  boss->protector->StartRegen();
  boss->protector->Update(2.0f);
  EXPECT_FLOAT_EQ(MainUIEvent::BossArmourFill(*boss), 0.25f) << "a quarter of the cool-down done";
  boss->SetCurTotalHP(0);
  EXPECT_FLOAT_EQ(MainUIEvent::BossArmourFill(*boss), 0.0f) << "dead";

  sys().boss = boss;
  boss->SetCurTotalHP(100);
  MainUIEvent& h = Hud(MissionType::Normal);
  ASSERT_TRUE(h.bossAP);
  h.UpdateBossBars(0.02f);
  EXPECT_FLOAT_EQ(h.bossAP->Value, 0.25f);
  sys().boss = nullptr;
}

// A kill in a crossbow trial scores the kind's points on the HUD and in the battle's rewards.
TEST_F(HudScreenTest, ACrossbowTrialKillScoresItsKindsPointsOnTheHudAndInTheRewards) {
  ASSERT_NE(BattleScreens(), nullptr);
  harness.Step();
  UseTableText<ConfigCrossbowZombieScore>("crossbowzombiescore", "ZombieType\tScore\n1\t25\n");
  gameplay->missionType = MissionType::CrossbowEventTrialZombie;
  auto* zombie = harness.Create("Zombie")->AddComponent<WalkerDouble>();
  const MainUIEvent* h = MainUIController::Current()->mainUIEvent.Get();
  ASSERT_TRUE(h);
  const int32_t before = h->specialWeaponChallengeScore;
  ZombieServices::Current().KillRewards(*zombie);
  EXPECT_EQ(h->specialWeaponChallengeScore, before + 25);
  int32_t rewarded = 0;
  for (const auto& r : gameplay->totalReward.value_or(Gameplay::RewardList{})) {
    if (r && r->typeGift == eTypeLuckyGift::SpecialWeaponEventScore) rewarded += r->number;
  }
  EXPECT_EQ(rewarded, 25);
}

// The rifle's zoom slider: shown only with the rifle in hand; a drag moves `sendSlider` (what the
// rifle's per-frame checks zoom by) and the gun's own settings (zoom button, reload) move the bar.
TEST_F(HudScreenTest, TheZoomSliderIsDraggedWithTheRifleAndFollowsTheGun) {
  MainUIEvent& h = Hud(MissionType::Sniper);
  ASSERT_TRUE(h.sendSliderBar);
  hm::SceneObject* self = harness.Create("Player");
  sys().player = self->AddComponent<PlayerController>();
  GunController* gun = self->AddComponent<GunController>();
  sys().player->gun = gun;
  for (const auto& [id, shown] : {std::pair{17, true}, std::pair{5, false}}) {
    auto row = std::make_shared<UpgradeWeaponRecord>();
    row->idItem = id;
    gun->gunConfig = row;
    h.UpdateGunType();
    EXPECT_EQ(Shown(h.zoomSlider), shown) << id;
  }
  h.sendSliderBar->SetValue(0.5f);
  EXPECT_FLOAT_EQ(h.sendSlider, 0.5f);
  h.SetZoomValue(0.8f);
  EXPECT_FLOAT_EQ(h.sendSliderBar->value(), 0.8f);
  EXPECT_FLOAT_EQ(h.sendSlider, 0.8f);
  h.SetZoomValue(0.0f);
  EXPECT_FLOAT_EQ(h.sendSliderBar->value(), 0.0f);
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

// A battle over its HUD and radar ends won or lost: the result screen hides both, pays the battle's
// reward once, and neither a second ending nor the close pays again.
class ResultOverTheHud : public HudScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(ResultOverTheHud, HidesTheHudAndPaysOnce) {
  const bool win = GetParam();
  GuiManager* gui = BattleScreens();
  ASSERT_NE(gui, nullptr);
  MainUIEvent* h = MainUIController::Current() ? MainUIController::Current()->mainUIEvent.Get() : nullptr;
  ASSERT_NE(h, nullptr);
  hm::Transform* radarHolder = gui->transform()->Find("RadaController");
  ASSERT_NE(radarHolder, nullptr);
  const hm::Ref<hm::SceneObject> radar = radarHolder->sceneObject()->GetComponent<RadaController>()->guiObject;
  ASSERT_TRUE(radar);
  harness.Step();
  ASSERT_EQ(radar->transform()->localScale(), hm::Vector3::One());

  ControlResult& result = EndAndSettle(win);
  EXPECT_EQ(h->transform()->localScale(), hm::Vector3::Zero()) << "the HUD is hidden under the result";
  EXPECT_LT(radar->transform()->localScale().x, 0.01f) << "the radar is hidden under the result";
  const int32_t cash = win ? 1100 : 1000;
  const int32_t gold = win ? 55 : 50;
  EXPECT_EQ(sys().gameMoney(), cash);
  EXPECT_EQ(sys().payMoney(), gold);

  if (win) gameplay->Win("again");
  else gameplay->Lose("again");
  ControlResult::Open();
  harness.Step(300);
  result.Close();
  harness.Step(10);
  EXPECT_EQ(sys().gameMoney(), cash) << "paid once";
  EXPECT_EQ(sys().payMoney(), gold) << "paid once";
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, ResultOverTheHud, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

// A wave the battle's row names brings its gifts when its rest starts: each a row of the gift
// reward table, queued on the drop layer and credited to the battle. Other waves bring none.
TEST_F(HudScreenTest, AWavesRestDropsTheGiftsItsBattleRowNames) {
  ASSERT_NE(BattleScreens(), nullptr);
  harness.Step();
  Gift* gift = BattleGift();
  ASSERT_NE(gift, nullptr);
  UseTableText<ConfigGiftReward>("configgiftreward", "ID\tType\tvalue\tpercent\n1\t0\t40\t100\n");
  config->dicNumberGiftInWave.insert_or_assign(1, 2);
  gameplay->numberWaveBattle = 3;
  gameplay->currWaveBattle = -1;
  auto cash = [&] {
    int32_t sum = 0;
    for (const auto& line : *gameplay->totalReward) sum += line->typeGift == eTypeLuckyGift::GameMoney ? line->number : 0;
    return sum;
  };
  const int32_t before = cash();
  const struct {
    int wave;
    std::size_t queued;
  } waves[] = {{0, 0}, {1, 2}, {2, 0}};
  for (const auto& w : waves) {
    gameplay->ShowGuiCooldown();
    ASSERT_EQ(gameplay->currWaveBattle, w.wave);
    EXPECT_EQ(gift->listGiftReward.size(), w.queued) << "wave " << w.wave;
    gift->CreditAll();
  }
  EXPECT_EQ(cash(), before + 80);

  // The gifts draw from their own generator: the game's (the shots' spread and critical rolls) and
  // the engine's (the zombies' placements) are left where they were.
  hm::SystemRandom game = sys().random;
  hm::Random engine = hm::Random::Engine();
  gift->CreateGift(Gift::eGift::Gift);
  EXPECT_EQ(gift->listGiftReward.size(), 1u);
  EXPECT_EQ(sys().random.Next(), game.Next());
  EXPECT_EQ(hm::Random::Engine().Range(0, 1 << 30), engine.Range(0, 1 << 30));

  // An empty table drops nothing.
  gift->CreditAll();
  UseTableText<ConfigGiftReward>("configgiftreward", "ID\tType\tvalue\tpercent\n");
  gift->CreateGift(Gift::eGift::Gift);
  EXPECT_TRUE(gift->listGiftReward.empty());
}

// An endless battle's rests bring the gifts its row names too: a rest inside a block (which also
// gives the endless rage) and the first rest of the next block, once that block has loaded.
TEST_F(HudScreenTest, AnEndlessRestDropsItsWavesGiftsAlsoAcrossABlock) {
  ASSERT_NE(BattleScreens(), nullptr);
  harness.Step();
  Gift* gift = BattleGift();
  ASSERT_NE(gift, nullptr);
  UseTableText<ConfigGiftReward>("configgiftreward", "ID\tType\tvalue\tpercent\n1\t0\t40\t100\n");
  sys().missiontype = MissionType::Endless;
  gameplay->missionType = MissionType::Endless;
  config->dicNumberGiftInWave.insert_or_assign(1, 2);
  config->dicNumberGiftInWave.insert_or_assign(3, 1);
  gameplay->numberWaveBattle = 3;
  gameplay->currWaveBattle = -1;
  for (const std::size_t queued : {0u, 2u, 0u}) {
    gameplay->ShowGuiCooldown();
    EXPECT_EQ(gift->listGiftReward.size(), queued) << "wave " << gameplay->currWaveBattle;
    gift->CreditAll();
  }
  gameplay->ShowGuiCooldown();
  ASSERT_TRUE(gameplay->isLoadingEndlessWave) << "the block's last wave ended: the next one loads";
  EXPECT_TRUE(gift->listGiftReward.empty()) << "no gift before the next block's rest";
  for (int i = 0; i < 200 && gift->listGiftReward.empty(); ++i) harness.Step(1, 0.05f);
  EXPECT_FALSE(gameplay->isLoadingEndlessWave);
  EXPECT_EQ(gameplay->currWaveBattle, 3);
  EXPECT_EQ(gift->listGiftReward.size(), 1u) << "the next block's first rest brings wave 4's gift";
}

}  // namespace
}  // namespace VIrizuzu
